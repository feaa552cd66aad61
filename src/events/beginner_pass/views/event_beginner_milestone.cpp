/*
 * Fills one row of the milestone list and carries out the claim of a reward. The row finds its
 * config by milestone ID and hands it to both items; each item then derives its state from the
 * live pass, switches its nodes to match and shows its reward. Showing and claiming both go
 * through CheckReplaceResource, which keeps a flag per milestone and side in the user data, so
 * that a claimed reward goes on showing what was granted. InitData has to run first, since a claim
 * does nothing without the config it sets.
 */
#include "events/beginner_pass/views/event_beginner_milestone.h"

#include "common/tooltips/tool_tip_view.h"
#include "config/event_tables.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/resources/main_game_replace_resource.h"
#include "core/resources/user_resource_manager.h"
#include "core/utils/main_game_utils.h"
#include "data/user_data.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "engine/templates/component_type.h"
#include "engine/ui/widgets/label.h"
#include "events/beginner_pass/event_beginner_manager.h"
#include "framework/views/view_manager.h"
#include "online/analytics/analytics_log_tracking.h"
#include "platform/log.h"

namespace ct {

using namespace AnalyticsLogTracking;

REGISTER_COMPONENT(EventBeginnerMilestoneItem, MilestoneRewardCell)
REGISTER_COMPONENT(EventBeginnerMilestone, Component)

namespace {

// Returns the flag itself, so callers write straight into the user data. GetOrAdd creates the
// milestone's entry on the first request, so merely showing a reward can add one.
Masked<bool>& ReplaceFlag(int32_t milestoneID, bool isFree)
{
    EventBeginnerReplaceReward& flags
        = UserData::EventBeginnerUserDataV2().ReplaceRewardMilestoneDict.GetOrAdd(std::to_string(milestoneID));
    return isFree ? flags.IsReplaceRewardFree : flags.IsReplaceRewardPaid;
}

} // namespace

void EventBeginnerMilestone::ScrollCellDataCallback(int32_t milestoneID)
{
    const EventBeginnerConfigLibData* row
        = EventBeginnerConfig::Instance ? EventBeginnerConfig::Instance->Index_MilestoneID.Find(milestoneID) : nullptr;
    // When the row is missing, both items keep whatever they showed before.
    if (!row)
        return Log::Error("[EventBeginnerMilestone - ScrollCellDataCallback] Not exist milestoneID: {0}", milestoneID);
    ItemLeft->InitData(*row);
    ItemRight->InitData(*row);
}

void EventBeginnerMilestoneItem::InitData(const EventBeginnerConfigLibData& row)
{
    // Only the address is kept, so the config row has to outlive this item's use of it.
    configData = &row;
    // isFree starts as true and is turned off only here, so the bound label decides the side. This
    // must come before the questions below, which pass isFree on.
    if (TxtMilestoneID) {
        TxtMilestoneID->SetText(Format("{0}", row.MilestoneID));
        isFree = false;
    }
    // Forced, because a new item already holds LOCK and an unforced change would return before
    // touching the nodes.
    ChangeState(STATE::LOCK, true);
    const Ref<EventBeginnerInstance> pass = EventBeginnerManager::LiveEvent();
    // The order matters: a claimed reward must not be offered again. A paid reward whose quest is
    // complete but whose pass is not bought fails IsClaimable and ends as COMPLETE. Without a live
    // pass the item stays on LOCK.
    if (pass && pass->IsMilestoneAlreadyClaimed(row.MilestoneID, isFree))
        ChangeState(STATE::CLAIMED);
    else if (IsClaimable())
        ChangeState(STATE::CLAIMABLE);
    else if (pass && !isFree && pass->IsCompleteQuestPaid(row.MilestoneID))
        ChangeState(STATE::COMPLETE);

    // Runs after the state is settled, because CheckReplaceResource treats a claimed reward
    // differently.
    ShowReward(CheckReplaceResource(Reward()));
}

bool EventBeginnerMilestoneItem::IsClaimable() const
{
    const Ref<EventBeginnerInstance> pass = EventBeginnerManager::LiveEvent();
    if (!pass || !configData)
        return false;
    // The paid side needs the purchase as well as the milestone; the free side needs only the
    // milestone.
    return isFree ? pass->CanClaimRewards(configData->MilestoneID, true)
                  : pass->CanClaimRewards(configData->MilestoneID, false) && pass->IsAlreadyPurchasedEventPass();
}

GeneralResourceData EventBeginnerMilestoneItem::Reward() const
{
    return isFree ? GeneralResourceData(
                        configData->FreeResourceGroup, configData->FreeResourceName, configData->FreeResourceValue)
                  : GeneralResourceData(
                        configData->PaidResourceGroup, configData->PaidResourceName, configData->PaidResourceValue);
}

void EventBeginnerMilestoneItem::ChangeState(STATE state, bool isForce)
{
    if (state == currentState && !isForce)
        return;
    currentState = state;
    for (Node* part : {ObjGet.Get(), ObjFlare.Get(), ObjLock.Get(), ObjCheck.Get(), ObjBtnClaim.Get()})
        part->SetActive(false);
    // COMPLETE looks the same as CLAIMABLE, claim button included. The difference shows in
    // OnClaim, which leads a press on a COMPLETE item to the pass's info popup.
    const bool reached = state == STATE::COMPLETE || state == STATE::CLAIMABLE;
    ObjGet->SetActive(reached);
    ObjFlare->SetActive(reached);
    ObjBtnClaim->SetActive(reached);
    ObjCheck->SetActive(state == STATE::CLAIMED);
    ObjLock->SetActive(state == STATE::LOCK);
}

GeneralResourceData EventBeginnerMilestoneItem::CheckReplaceResource(const GeneralResourceData& reward) const
{
    Masked<bool>& replaced = ReplaceFlag(configData->MilestoneID, isFree);
    const MainGameReplaceResource& replacing = MainGame::ReplaceResource();
    if (!replacing.IsResourceTypeCanReplace(reward) || !replacing.IsResourceAlreadyOwned(reward)) {
        replaced = false;
        return reward;
    }
    if (currentState == STATE::CLAIMED)
        return replaced ? replacing.ReplaceResourceCheckClaimed(reward).front() : reward;
    replaced = true;
    return replacing.ReplaceResourceCheckClaimed(reward).front();
}

void EventBeginnerMilestoneItem::OnClaim()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    const Ref<EventBeginnerInstance> pass = EventBeginnerManager::LiveEvent();
    if (!pass || !configData)
        return;
    const int32_t milestoneID = configData->MilestoneID;
    if (!IsClaimable()) {
        if (!isFree && pass->IsCompleteQuestPaid(milestoneID))
            return ViewManager::Action("EventBeginnerMainUI", "POPUP_EVENT_BEGINNER_PASS_INFO");
        return Log::Error("Hack Claim ne ID = {0}", milestoneID);
    }
    const GeneralResourceData reward = CheckReplaceResource(Reward());
    // What was granted decides how the claimed reward shows from now on.
    ReplaceFlag(milestoneID, isFree) = reward.ResourceName != Reward().ResourceName;
    MainGame::UserResourceManager().Add(reward);
    pass->ClaimItems(milestoneID, isFree);
    ChangeState(STATE::CLAIMED);
    TrackingEarnResource(isFree ? "Claim Resource Free From Event Beginner" : "Claim Resource Paid From Event Beginner",
        reward.ResourceGroup, reward.ResourceName, ParseNumber<int64_t>(reward.ResourceValue).value_or(0));
    TrackingEventBeginnerEarn(pass->GetEventID(), pass->GetEventStartTimestamp(), milestoneID, isFree);
    pass->CheckAndIncreateDoingMilestone();
    ToolTipView::ShowResourceValue(reward);
    if (EventBeginnerManager::Instance)
        EventBeginnerManager::Instance->UpdateAllNotify();
    // Saved last, so that the grant, the claim and the replace flag go into the same save.
    MainGame::Utils().SaveGame(true);
}

} // namespace ct
