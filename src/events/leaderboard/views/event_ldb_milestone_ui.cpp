/*
 * Shows the milestone ladder of a leaderboard event and carries out what the player does on it:
 * claiming rewards, buying the pass, paying for a milestone and resetting the ladder. The panel
 * gives the recycled list nothing but milestone IDs; each row looks up its config by ID and hands
 * it to its two items, one reward each. An item works out its own state from the live event and
 * sends a claim back to the panel, which swaps, grants, records and saves it. Rewards may be
 * replaced by others, so the reward shown and the reward granted go through the same rules.
 */
#include "events/leaderboard/views/event_ldb_milestone_ui.h"

#include "common/g_utils.h"
#include "common/lists/init_recycle_list.h"
#include "common/resources/resource_hint_ui.h"
#include "common/tooltips/tool_tip_view.h"
#include "core/hub/main_game_sound.h"
#include "core/hub/main_game_view.h"
#include "core/hub/main_single_params.h"
#include "core/main_game.h"
#include "core/resources/main_game_replace_resource.h"
#include "core/resources/user_resource_manager.h"
#include "core/utils/main_game_utils.h"
#include "data/enums/screens.h"
#include "engine/templates/component_type.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"
#include "engine/ui/widgets/slider.h"
#include "events/leaderboard/event_ldb_beginner_manager.h"
#include "framework/data_controller.h"
#include "framework/text/localization.h"
#include "framework/text/localized_text.h"
#include "framework/views/view_manager.h"
#include "online/analytics/analytics_log_tracking.h"
#include "platform/log.h"

#include <algorithm>

namespace ct {

REGISTER_COMPONENT(EventLDBMilestoneUIController, Component)
REGISTER_COMPONENT(EventLDBBeginnerMilestoneUIController, EventLDBMilestoneUIController)
REGISTER_COMPONENT(EventLDBFakeMilestoneUIController, EventLDBMilestoneUIController)
REGISTER_COMPONENT(EventLDBMilestoneItem, MilestoneRewardCell)
REGISTER_COMPONENT(EventLDBBeginnerMilestoneItem, EventLDBMilestoneItem)
REGISTER_COMPONENT(EventLDBMilestone, Component)
REGISTER_COMPONENT(EventLDBBeginnerMilestone, EventLDBMilestone)

namespace {

using STATE = EventLDBMilestoneItem::STATE;

GeneralResourceData Diamonds(int64_t count)
{
    return {RESOURCE_CONSUMABLES::Diamond, count};
}

/// False when the player cannot pay, after showing where more can be had.
bool CanPay(const GeneralResourceData& price)
{
    UserResourceManager& wallet = MainGame::UserResourceManager();
    if (wallet.CheckResourcesAvailable(price))
        return true;
    GeneralResourceData missing = price;
    MainGame::View().ShowDialogWhenRequestMoreResource(wallet.GetNeedMoreResource(missing));
    return false;
}

std::vector<int32_t> MilestoneIDs(const EventLDBInstance& event)
{
    std::vector<int32_t> ids;
    for (const EventMilestoneRow* row : event.Manager().LiveTables().Milestones)
        ids.push_back(row->MilestoneID);
    // Must give the same order as RowsInOrder: CalculateFocusItem returns a position in that list,
    // and LoadingUI uses it as a position in this one. Changing one sort alone would scroll to the
    // wrong row.
    std::ranges::sort(ids);
    return ids;
}

// Returns pointers into the live tables, not copies, sorted here so that callers do not depend on
// the order of the table itself.
std::vector<const EventMilestoneRow*> RowsInOrder(const EventLDBInstance& event)
{
    const RowSpan<EventMilestoneRow> rows = event.Manager().LiveTables().Milestones;
    std::vector<const EventMilestoneRow*> ordered(rows.begin(), rows.end());
    std::ranges::stable_sort(ordered, {}, &EventMilestoneRow::MilestoneID);
    return ordered;
}

} // namespace

// The panel.

GeneralResourceData EventLDBMilestoneUIController::FreeReward(const EventMilestoneRow& row)
{
    return {row.FreeResourceGroup, row.FreeResourceName, row.FreeResourceValue};
}

GeneralResourceData EventLDBMilestoneUIController::PremiumReward(const EventMilestoneRow& row)
{
    return {row.PreminumResourceGroup, row.PremiumResourceName, row.PremiumResourceValue};
}

// Null for an ID the tables do not hold. The pointer leads into the live tables, and an item keeps
// it as its configData after loading.
const EventMilestoneRow* EventLDBMilestoneUIController::FindRow(const EventLDBInstance& event, int32_t milestoneID)
{
    const RowSpan<EventMilestoneRow> rows = event.Manager().LiveTables().Milestones;
    const auto row = std::ranges::find(rows, milestoneID, &EventMilestoneRow::MilestoneID);
    return row == rows.end() ? nullptr : *row;
}

void EventLDBMilestoneUIController::OnStart()
{
    RefreshUI();
    // Called from here and not from LoadingUI, so that this work is done at the panel's start and
    // not repeated when the panel is redrawn.
    OnFirstLoad();
}

void EventLDBMilestoneUIController::LoadingUI(std::string focusItem)
{
    // A resource name left in the session outranks the focus the caller asked for.
    if (auto wanted = DataController::TakeSession<std::string>(SESSION_TYPE::FIND_MORE_RESOURCE))
        focusItem = std::move(*wanted);
    const Ref<EventLDBInstance> event = Event();
    if (!event)
        return Log::Error("[{}] The milestones have no live event", GetNode()->Name);
    // Has to come before the reads below, which show the milestone and the score as this call
    // leaves them.
    event->AddScoreCacheToMain();

    bool isFull = false;
    const int32_t doing = event->GetDoingMilestoneID(isFull);
    const int64_t total = event->GetTotalRequiredMilestoneScore(doing);
    TxtMilestone->SetText(std::to_string(doing));
    TxtScore->SetText(Format("{0}/{1}", event->GetMilestoneScore(), total));
    // A score of 45 out of 60 fills three quarters. A total of zero counts as full here, while the
    // beginners' banner shows an empty bar for it.
    Slider->SetValue(total > 0 ? static_cast<float>(static_cast<double>(event->GetMilestoneScore()) / total) : 1);

    InitRecycleList->InitData<EventLDBMilestone>(MilestoneIDs(*event), CalculateFocusItem(focusItem), 0, 80);

    // Both sides go off first and one comes back on, so a refresh after a purchase cannot leave
    // the offer standing beside the purchased mark.
    ObjPurchase->SetActive(false);
    ObjPurchased->SetActive(false);
    if (event->IsAlreadyPurchasedEventPass()) {
        ObjPurchased->SetActive(true);
    } else {
        // LoadingPrice reads currentPackageName, so the package has to be loaded before it.
        LoadPackage();
        LoadingPrice();
        ObjPurchase->SetActive(true);
    }

    LoadQuest(*event);

    // The screen's back key would otherwise look for a box that is gone.
    if (ObjResetInfo->IsActiveSelf())
        OnClickBtnCloseInfo();
    const int32_t resets = event->GetRemainMilestoneResetTimes();
    TxtResetPrice->SetText(std::to_string(MainGame::SingleParams().MilestoneResetDiamonds()));
    std::string description = Localize("ResetMilestone_Des");
    if (resets > 0)
        description += "\n" + Localize("EventResetsRemaining", resets);
    TxtResetDescription->SetText(std::move(description));
    // The offer to reset needs both a full ladder and a reset left: a full ladder with two resets
    // shows it, while a full one with none, or an unfinished one, hides it.
    ObjResetGroup->SetActive(event->IsScoreFullMilestone() && resets > 0);
}

// Returns a position in the sorted list, not a milestone ID. Without a name to look for, it is the
// first row that wants a tap; with one, the first row giving that resource as its free or premium
// reward, falling back to the row that wants a tap. With no match at all, or no event, it is 0.
int32_t EventLDBMilestoneUIController::CalculateFocusItem(std::string_view focusItem) const
{
    const Ref<EventLDBInstance> event = Event();
    if (!event)
        return 0;
    std::optional<int32_t> firstToTap;
    const std::vector<const EventMilestoneRow*> rows = RowsInOrder(*event);
    for (int32_t index = 0; index < std::ssize(rows); ++index) {
        const EventMilestoneRow& row = *rows[static_cast<size_t>(index)];
        // A free reward not yet claimed counts even while its milestone is locked, so a player who
        // has claimed everything within reach lands on the next one. With IDs 1 to 5, the first
        // three claimed and no premium reward claimable, the result is index 3, which is milestone
        // 4.
        const bool wantsTap = event->IsMilestoneClaimable(row.MilestoneID, false)
            || event->IsMilestoneClaimable(row.MilestoneID, true)
            || !event->IsMilestoneAlreadyClaimed(row.MilestoneID, true);
        if (wantsTap && !firstToTap) {
            firstToTap = index;
            if (focusItem.empty())
                return index;
        }
        // A search by name goes on past the first row to tap, as the named resource may stand
        // further down.
        if (!focusItem.empty() && (row.FreeResourceName == focusItem || row.PremiumResourceName == focusItem))
            return index;
    }
    return firstToTap.value_or(0);
}

// Works out what the player would get in place of a resource, without granting or recording
// anything, so it serves for display as well. It writes to replaced only to set it to true; the
// caller has to start it at false.
GeneralResourceData EventLDBMilestoneUIController::ReplacementOf(
    const GeneralResourceData& resource, bool* replaced) const
{
    // Named so that it lives until the method returns and the lookups below run inside it; a
    // temporary would end on this very line.
    const UserResourceManager::ForceMainScope main(MainGame::UserResourceManager());
    const MainGameReplaceResource& rules = MainGame::ReplaceResource();
    const bool owned = rules.IsResourceTypeCanReplace(resource) && rules.IsResourceAlreadyOwned(resource);
    // The resource stays as it is unless the player owns it already or the rules say it is not
    // open in the map yet.
    if (!owned && !rules.IsResourceNeedToReplaceNotOpenInMap(resource))
        return resource;
    const std::vector<GeneralResourceData> instead = rules.ReplaceResourceNoCheckClaimed(resource);
    if (instead.empty()) {
        Log::Error("[{}] {} has nothing to replace it", GetNode()->Name, resource.ConvertResourceCode());
        return resource;
    }
    if (replaced)
        *replaced = true;
    // Where the rules offer several replacements, the first is taken. The item's
    // CheckReplaceResource picks the same way for a claimed reward, and the two must agree.
    return instead.front();
}

GeneralResourceData EventLDBMilestoneUIController::CheckReplaceResource(
    int32_t milestoneID, const GeneralResourceData& resource, bool isFree)
{
    bool replaced = false;
    GeneralResourceData granted = ReplacementOf(resource, &replaced);
    // Noted when it is granted, so that the claimed item goes on showing what the player really got.
    if (const Ref<EventLDBInstance> event = Event()) {
        // Picks one of the two flags and writes it either way, so false is recorded as well.
        // Without an entry the reward is still granted, only not noted.
        if (EventLDBMilestoneData* entry = event->MilestoneEntry(milestoneID))
            (isFree ? entry->AlreadyReplaceFree : entry->AlreadyReplacePremium) = replaced;
    }
    return granted;
}

void EventLDBMilestoneUIController::ClaimItems(int32_t milestoneID, bool isFree)
{
    const Ref<EventLDBInstance> event = Event();
    // The path for a claim that arrives with just an ID, as after buying the pass. A missing event
    // and an unknown milestone both end in the error below.
    if (const EventMilestoneRow* row = event ? FindRow(*event, milestoneID) : nullptr)
        ClaimItems(*row, isFree);
    else
        Log::Error("[{}] There is no milestone {}", GetNode()->Name, milestoneID);
}

// Does not check whether the reward may be claimed. Its callers ask IsMilestoneClaimable first,
// and a new caller has to do the same or the reward could be granted twice.
void EventLDBMilestoneUIController::ClaimItems(const EventMilestoneRow& configData, bool isFree)
{
    const Ref<EventLDBInstance> event = Event();
    if (!event)
        return;
    const LDBScreens& screens = Screens();
    const GeneralResourceData reward = isFree ? FreeReward(configData) : PremiumReward(configData);
    // Decided before the grant. Once the reward has been added the player owns it, and the same
    // question could then answer with a replacement.
    const GeneralResourceData granted = CheckReplaceResource(configData.MilestoneID, reward, isFree);
    MainGame::UserResourceManager().AddMainUserResource(granted);
    event->ClaimItems(configData.MilestoneID, isFree);
    AnalyticsLogTracking::TrackingEarnResource(isFree ? screens.ClaimFreeLabel : screens.ClaimPremiumLabel,
        reward.ResourceGroup, reward.ResourceName, granted.ValueLong());
    screens.Tracking.Earn(
        event->GetEventID(), event->GetEventName(), event->GetEventStartTimestamp(), configData.MilestoneID, isFree);
    ToolTipView::ShowResourceValue(granted);
    // Saved last, so that the grant and the claim mark go into the same save.
    MainGame::Utils().SaveGame(false);
}

void EventLDBMilestoneUIController::LoadingPrice()
{
    TxtPrice->SetText(LDBScreens::PriceOfOffer(currentPackageName));
}

void EventLDBMilestoneUIController::OnBtnPurchase()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    const Ref<EventLDBInstance> event = Event();
    // Without a price for the offer there is nothing to buy, and the tap ends before it is
    // tracked.
    if (!event || LDBScreens::PriceOfOffer(currentPackageName).empty())
        return;
    const LDBScreens& screens = Screens();
    screens.Tracking.ClickPurchase(event->GetEventID(), event->GetEventName(), event->GetEventStartTimestamp());
    // The answer to a purchase may come after the panel has gone, so the callback holds a
    // reference and tests it. The refresh then swaps the offer for the purchased mark and lets the
    // items work out their states again.
    screens.BuyPass(currentPackageName, [panel = Ref<EventLDBMilestoneUIController>(this)] {
        if (!panel)
            return;
        ToolTipView::ShowMessage("ThankYouForPurchasing");
        panel->RefreshUI();
    });
}

void EventLDBMilestoneUIController::OnClickBtnInfo()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    ObjResetInfo->SetActive(true);
    // Tells the screen that the box is open, so that its back key closes the box before it closes
    // the screen.
    ViewManager::SendEvent(Screens().MainView, "ShowObjResetInfo");
}

void EventLDBMilestoneUIController::OnClickBtnCloseInfo()
{
    ObjResetInfo->SetActive(false);
    ViewManager::SendEvent(Screens().MainView, "CloseObjResetInfo");
}

// Sends no message, unlike OnClickBtnCloseInfo, because the screen that calls it clears its own
// flag.
void EventLDBMilestoneUIController::CloseInfoFromBackKey()
{
    ObjResetInfo->SetActive(false);
}

void EventLDBMilestoneUIController::OnClickBtnResetMilestone()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    const Ref<EventLDBInstance> event = Event();
    const int32_t price = MainGame::SingleParams().MilestoneResetDiamonds();
    // Tested before the claims below, so that a player who cannot pay gets the dialog and the
    // ladder stays untouched.
    if (!event || !CanPay(Diamonds(price)))
        return;
    // Nothing that was earned on this ladder is lost with it.
    for (const EventMilestoneRow* row : RowsInOrder(*event)) {
        // Kept for the whole row: a milestone with both its rewards open is claimed twice but
        // sounds once.
        bool granted = false;
        for (const bool isFree : {true, false}) {
            if (event->IsMilestoneClaimable(row->MilestoneID, isFree)) {
                ClaimItems(*row, isFree);
                granted = true;
            }
        }
        if (granted)
            MainGame::Sound().PlaySound(AudioLibrarySounds::ui_buy_item);
    }
    MainGame::UserResourceManager().Sub(RESOURCE_CONSUMABLES::Diamond, price);
    AnalyticsLogTracking::TrackingSpendResource("Reset Milestone", "Consumables", "Diamond", price);
    Screens().Tracking.ResetMilestone(event->GetEventID(), event->GetEventName(), event->GetEventStartTimestamp());
    // Comes after the claims, which need the ladder as the player climbed it, and before the
    // refresh that draws the new one.
    event->ResetNextMilestoneRewards();
    RefreshUI();
}

// The beginner's quest.

void EventLDBBeginnerMilestoneUIController::LoadQuest(EventLDBInstance&)
{
    // Fetched from the manager instead of using the parameter, since the quest data is reached
    // through the beginner type.
    const Ref<EventLDBBeginnerInstance> event = EventLDBBeginnerManager::LiveEvent();
    const EventLDBBeginnerQuestConfig* table = EventLDBBeginnerQuestConfig::Instance.Get();
    if (!event || !table)
        return;
    const EventLDBBeginnerQuestData& quest = event->GetDoingQuestData();
    const EventLDBBeginnerQuestConfigLibData* row = table->Index_QuestIndex.Find(quest.QuestIndex);
    // An index the table does not know leaves the quest's texts and bar as they were.
    if (!row)
        return;
    TxtQuestName->SetText(LocalizedText::FirstWordToUpper(Localize(row->LocalizeQuestName)));
    TxtQuestProgress->SetText(Format("{0}/{1}", quest.Counter.Get(), row->Quantity));
    // Two of five fills 0.4 of the bar; a quantity of zero gives an empty bar instead of a
    // division by zero.
    Slider_Quest->SetValue(
        row->Quantity > 0 ? static_cast<float>(quest.Counter) / static_cast<float>(row->Quantity) : 0);
    TxtQuestScore->SetText(Format("+{0}", row->Score));
    const auto icon = std::ranges::find_if(QuestIconList,
        [&](const EventLDBBeginnerQuestIcon& entry) { return ToString(entry.QuestCode) == quest.QuestCode; });
    // A quest code with no icon in the list keeps the sprite that is already there.
    if (icon != QuestIconList.end())
        Img_QuestIcon->SetSprite(icon->Sprite);
}

void EventLDBBeginnerMilestoneUIController::OnFirstLoad()
{
    const Ref<EventLDBBeginnerInstance> event = EventLDBBeginnerManager::LiveEvent();
    // Bots are asked for only while the event is active and the player is online.
    if (event && event->GetEventStatus() == EVENT_STATUS::EVENT_ACTIVATING && !GUtils::IsOffline())
        event->CheckAndGenerateBot();
}

void EventLDBBeginnerMilestoneUIController::OnClickGo()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // The screen receives the code in OnUIEvent and hands it to ProcessGoTo. It reads the payload
    // as a std::string, so a change of type here would make the button do nothing.
    if (const Ref<EventLDBBeginnerInstance> event = EventLDBBeginnerManager::LiveEvent())
        ViewManager::SendEvent(Screens().MainView, "EVENT_QUEST_GO", event->GetDoingQuestData().QuestCode);
}

// A row.

Ref<EventLDBMilestoneUIController> EventLDBMilestone::Panel()
{
    // Looked up among the parents when first needed and kept from then on.
    if (!panel)
        panel = GetNode()->GetInParents<EventLDBMilestoneUIController>();
    return panel;
}

void EventLDBMilestone::ScrollCellDataCallback(int32_t id)
{
    // Kept for later, as drawing the unlock line and paying for the milestone both work from it.
    // The list reuses its cells, so the ID changes as they scroll.
    milestoneID = id;
    const Ref<EventLDBMilestoneUIController> owner = Panel();
    const Ref<EventLDBInstance> event = owner ? owner->Event() : nullptr;
    const EventMilestoneRow* row = event ? EventLDBMilestoneUIController::FindRow(*event, id) : nullptr;
    if (!row)
        return Log::Error("[EventBeginnerMilestone - ScrollCellDataCallback] Not exist milestoneID: {0}", id);
    // The items get their controller before they load, because without it they cannot reach the
    // event and would stop halfway.
    for (const Ref<EventLDBMilestoneItem>& item : {ItemLeft, ItemRight}) {
        item->Controller = owner;
        item->LoadingUI(*row);
    }
    // Must follow the items, since it reads the state that ItemLeft has just worked out.
    LoadUIUnlockMilestone();
}

void EventLDBMilestone::LoadUIUnlockMilestone()
{
    const Ref<EventLDBMilestoneUIController> owner = Panel();
    const Ref<EventLDBInstance> event = owner ? owner->Event() : nullptr;
    if (!event)
        return;
    const bool locked = ItemLeft->CurrentState == STATE::LOCK;
    bool isFull = false;
    const int32_t doing = event->GetDoingMilestoneID(isFull);
    // Only the milestone in progress can be bought. With milestone 4 in progress, a locked row 4
    // offers the price, rows 1 to 3 show the unlocked line, and a locked row 5 has just its
    // shadow. When the ladder is full, the last one counts as unlocked too.
    const bool canBuy = locked && doing == milestoneID && !isFull;
    ObjShadow->SetActive(locked);
    ObjLockLine->SetActive(canBuy);
    ObjBtnDiamonds->SetActive(canBuy);
    ObjUnlockLine->SetActive(milestoneID < doing || (milestoneID == doing && isFull));
    if (canBuy)
        TxtUnlockPrice->SetText(std::to_string(event->PriceOfMilestone(milestoneID)));
    // The lines follow whether the player has joined, which matters for the seasonal event alone;
    // a beginner's row leaves them as they are.
    if (!owner->Screens().IsBeginner) {
        const bool joined = event->IsUserAlreadyJoinEvent();
        for (const OptionalRef<Node>& line : {ObjLineUnder, ObjLineAbove}) {
            if (line)
                line->SetActive(joined);
        }
    }
}

void EventLDBMilestone::OnClickUnlockMilestoneByDiamonds()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_popup_close);
    const Ref<EventLDBMilestoneUIController> owner = Panel();
    const Ref<EventLDBInstance> event = owner ? owner->Event() : nullptr;
    if (!event)
        return;
    const int64_t price = event->PriceOfMilestone(milestoneID);
    // CanPay goes first and may open its dialog. Diamonds are taken only after both tests, so
    // nothing is charged for an event that is no longer live.
    if (!CanPay(Diamonds(price)) || !event->IsLive())
        return;
    const LDBScreens& screens = owner->Screens();
    MainGame::UserResourceManager().Sub(RESOURCE_CONSUMABLES::Diamond, price);
    // Buying works by adding the score that is missing up to this milestone, so the rewards open
    // just as if it had been earned.
    event->AddScoreToMain(event->GetRemainScoreToFullMilestoneID(milestoneID));
    // The price has 64 bits and the tracking call takes 32. A price of 3000000000 is reported as
    // 2147483647 instead of wrapping round to a negative number.
    screens.Tracking.BuyMilestone(event->GetEventID(), event->GetEventName(), milestoneID,
        static_cast<int32_t>(std::min<int64_t>(price, INT32_MAX)));
    AnalyticsLogTracking::TrackingSpendResource("Buy Milestone by diamonds", "Consumables", "Diamond", price);
    // Sent to the screen and not drawn here, because the purchase changes the score and the other
    // rows as well.
    ViewManager::SendEvent(screens.MainView, "REFRESH_UI");
}

// An item.

void EventLDBMilestoneItem::LoadingUI(const EventMilestoneRow& row)
{
    configData = &row;
    // The item that carries the number label is the premium one. This has to be settled first, as
    // the state and the reward below both depend on isFree.
    if (TxtMilestoneNumber) {
        TxtMilestoneNumber->SetText(std::to_string(row.MilestoneID));
        isFree = false;
    }
    const Ref<EventLDBInstance> event = Controller ? Controller->Event() : nullptr;
    if (!event)
        return;
    STATE state = STATE::LOCK;
    // The order matters: claimed comes before claimable, and the state without a pass is tried
    // last and for premium items only. A reward that fits none of them stays locked.
    if (event->IsMilestoneAlreadyClaimed(row.MilestoneID, isFree))
        state = STATE::CLAIMED;
    else if (event->IsMilestoneClaimable(row.MilestoneID, isFree))
        state = STATE::CLAIMABLE;
    else if (!isFree && event->IsMileStoneClaimableSkipCheckPass(row.MilestoneID, false))
        state = STATE::CLAIMABLE_BUT_NO_PASS;
    // Forced, because a reused cell may already hold this state while its parts have never been
    // set. It also comes before CheckReplaceResource, which reads CurrentState.
    SwitchState(state, true);

    const GeneralResourceData reward
        = isFree ? EventLDBMilestoneUIController::FreeReward(row) : EventLDBMilestoneUIController::PremiumReward(row);
    generalResourceData = CheckReplaceResource(row.MilestoneID, reward, isFree);
    ShowReward(generalResourceData);
}

// Chooses the reward to show and changes nothing. Before the claim it is what a claim would give
// now; afterwards it is what was really given.
GeneralResourceData EventLDBMilestoneItem::CheckReplaceResource(
    int32_t milestoneID, const GeneralResourceData& resource, bool free)
{
    if (!Controller)
        return resource;
    // In the beginners' event a resource of a type without replacements is shown as it is, and the
    // question of whether it is open in the map is not asked.
    if (Controller->Screens().IsBeginner && !MainGame::ReplaceResource().IsResourceTypeCanReplace(resource))
        return resource;
    if (CurrentState != STATE::CLAIMED)
        return Controller->ReplacementOf(resource);
    const Ref<EventLDBInstance> event = Controller->Event();
    const EventLDBMilestoneData* entry = event ? event->MilestoneEntry(milestoneID) : nullptr;
    // A claimed reward goes by the flag noted at the grant. The player owns the resource by now,
    // so asking ReplacementOf again could show a replacement for something that was handed over
    // unchanged.
    const bool wasReplaced = entry && (free ? entry->AlreadyReplaceFree : entry->AlreadyReplacePremium);
    if (!wasReplaced)
        return resource;
    const std::vector<GeneralResourceData> instead
        = MainGame::ReplaceResource().ReplaceResourceNoCheckClaimed(resource);
    return instead.empty() ? resource : instead.front();
}

void EventLDBMilestoneItem::SwitchState(STATE state, bool isForce)
{
    if (state == CurrentState && !isForce)
        return;
    CurrentState = state;
    // Everything goes off first, so each case below lists just what it shows and no part of the
    // previous state remains.
    for (const Ref<Node>& part : {ObjGet, ObjFlare, ObjLock, ObjCheck, ObjBtnClaim})
        part->SetActive(false);
    switch (state) {
    case STATE::LOCK: ObjLock->SetActive(true); break;
    case STATE::CLAIMABLE:
    // Looks the same as a claimable reward; the difference shows when it is tapped, and
    // OnClickBtnClaim then offers the pass.
    case STATE::CLAIMABLE_BUT_NO_PASS:
        ObjGet->SetActive(true);
        ObjFlare->SetActive(true);
        ObjBtnClaim->SetActive(true);
        break;
    case STATE::CLAIMED: ObjCheck->SetActive(true); break;
    }
}

void EventLDBMilestoneItem::OnClickBtnClaim()
{
    const Ref<EventLDBInstance> event = Controller ? Controller->Event() : nullptr;
    if (!event || !configData)
        return;
    const int32_t id = configData->MilestoneID;
    // The event is asked again instead of going by the state drawn earlier, which may be out of
    // date by the time of the tap.
    if (event->IsMilestoneClaimable(id, isFree)) {
        MainGame::Sound().PlaySound(AudioLibrarySounds::ui_buy_item);
        return ClaimItems();
    }
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    if (!isFree && event->IsMileStoneClaimableSkipCheckPass(id, false)) {
        // The dialog's input goes into the session before the view is pushed. The resource passed
        // on is the one shown, with any replacement already made.
        DataController::SetSession("FromEventType", std::string(Controller->Screens().EventType));
        DataController::SetSession("FromEventResource", generalResourceData);
        DataController::SetSession("FromEventMilestoneID", id);
        ViewManager::PushView("DialogItemInfoWithPass", VIEW_LAYER::HINT);
        return;
    }
    Log::Error("Hack Claim ne ID = {0}", id);
}

void EventLDBMilestoneItem::ClaimItems()
{
    if (!Controller || !configData)
        return;
    Controller->ClaimItems(*configData, isFree);
    // Only this item is redrawn, so the list is not rebuilt and keeps its place.
    SwitchState(STATE::CLAIMED);
}

} // namespace ct
