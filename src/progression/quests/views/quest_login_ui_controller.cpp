/*
 * Shows the login calendar and pays out today's package when the player is online. The controller
 * passes one flag, whether rewards may be collected, to every day item, and each item decides for
 * itself whether it is today. It loads at the start, when the countdown to the next day ends, and
 * when a lost connection comes back. The items share the saved calendar record: its claimed lists
 * drive the marks and the advert button, and both kinds of payout add to them and then save.
 */
#include "progression/quests/views/quest_login_ui_controller.h"

#include "common/g_utils.h"
#include "common/resources/resource_hint_ui.h"
#include "common/tooltips/tool_tip_view.h"
#include "common/widgets/time_counter.h"
#include "config/quest_tables.h"
#include "core/clock/time_controller.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/purchase_reports.h"
#include "core/utils/main_game_utils.h"
#include "data/quest_records.h"
#include "data/user_data.h"
#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "engine/ui/widgets/label.h"
#include "framework/text/localization.h"
#include "platform/log.h"
#include "progression/quests/main_game_login_quest.h"
#include "shop/ads/ad_mediation_manager.h"

#include <algorithm>

namespace ct {

REGISTER_COMPONENT(QuestLoginDayItem, Component)
REGISTER_COMPONENT(QuestLoginUIController, Component)

namespace {

constexpr std::string_view kSource = "Login 7days";
constexpr float kEffectDelay = 0.5f;
constexpr float kWifiRecheckSeconds = 1;

// Returns a reference, so what the items push into the lists changes the saved record itself.
LoginQuestData& Calendar()
{
    return UserData::QuestUserData().LoginQuest;
}

bool Holds(const MaskedList<int32_t>& days, int32_t day)
{
    return std::ranges::count(days, day, &Masked<int32_t>::Get) > 0;
}

GeneralResourceData ResourceOf(const LoginQuestRewardsConfigLibData& row)
{
    return {row.ResourceGroup, row.ResourceName, row.ResourceValue};
}

} // namespace

void QuestLoginDayItem::OnCreated()
{
    for (const auto* list : {&ObjCollectedEffectList, &ObjCollectedNoEffectList}) {
        for (const Ref<Node>& object : *list)
            object->SetActive(false);
    }
}

bool QuestLoginDayItem::IsToday() const
{
    return DayReward == Calendar().CurrentDayReward;
}

void QuestLoginDayItem::InitData(bool isReceiveRewards)
{
    TxtTitle->SetText(Localize("LoginDay", DayReward));
    // Drawn before collecting, so a day collected in this pass gets the marks with the effect. The
    // plain marks appear from the next load on, when the day is in the claimed list.
    LoadUI();
    if (isReceiveRewards)
        CheckAutoCollectResource();
}

void QuestLoginDayItem::LoadUI()
{
    const auto rewards = LoginQuestRewardsConfig::Instance->Group_Day.Find(DayReward);
    const auto* day = LoginQuestConfig::Instance->Index_Day.Find(DayReward);
    // The loop below uses one index for both lists, so their sizes must agree. On a mismatch the
    // item is left as it was, without amounts, marks or a new button state.
    if (RewardItemList.size() != rewards.size()) {
        Log::Error("[QuestLoginDayItem]: Dont match count item, please recheck!");
        return;
    }
    for (size_t index = 0; index < rewards.size(); ++index) {
        const auto& row = *rewards[index];
        RewardItemList[index].ResourceHintUI->SetResourceName(row.ResourceGroup, row.ResourceName, "1");
        RewardItemList[index].TxtResourceValue->SetText(Format("x{0}", row.ResourceValue));
    }
    const bool isCollected = Holds(Calendar().ClaimedRewardsList, DayReward);
    for (const Ref<Node>& object : ObjCollectedNoEffectList)
        object->SetActive(isCollected);
    if (ObjBtnAds) {
        // The extra package is offered just for today, once, and if the day's config row exists
        // and allows it.
        ObjBtnAds->SetActive(
            IsToday() && !Holds(Calendar().ClaimedRewardsAdsList, DayReward) && day && day->WatchAdsGetMore == 1);
    }
}

void QuestLoginDayItem::CheckAutoCollectResource()
{
    // Every item gets the call, but a single day can match, and it must still have something to
    // collect.
    if (!IsToday() || !MainGame::LoginQuest().CheckHaveCollectDayReward())
        return;
    for (const Ref<Node>& object : ObjCollectedEffectList)
        object->SetActive(true);
    for (const auto* row : LoginQuestRewardsConfig::Instance->Group_Day.Find(DayReward)) {
        const GeneralResourceData resource = ResourceOf(*row);
        // The resource is added at once; the sound and the floating value follow half a second
        // later. Closing the popup in between costs the player no reward.
        MainGame::UserResourceManager().Add(resource);
        PurchaseReports::Earned(kSource, resource);
        StartRoutine(DelayEffect(resource));
    }
    // The claim and its time are recorded before the save, so that the rewards and the mark
    // against a second payout are stored together.
    Calendar().ClaimedRewardsList.push_back(DayReward);
    Calendar().LoginQuestLastResetTimestamp = TimeController::GetTimestampFromRealTime();
    MainGame::Utils().SaveGame(false);
}

// Takes the resource by value because the routine resumes after the caller's loop variable is
// gone.
Routine QuestLoginDayItem::DelayEffect(GeneralResourceData resource)
{
    co_await Seconds(kEffectDelay);
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_collect_iap_item);
    ToolTipView::ShowResourceValue(resource);
}

void QuestLoginDayItem::OnClickWatchAds()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    AdMediationManager::RequestReward(SHOW_WATCH_ADS_FROM::LOGIN_7DAYS, this, [this] { ReceiveWatchAdsRewards(); });
}

void QuestLoginDayItem::ReceiveWatchAdsRewards()
{
    // The video may end after the morning has turned the calendar over, or after a second tap paid already.
    if (Holds(Calendar().ClaimedRewardsAdsList, DayReward))
        return;
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_collect_iap_item);
    // Pays the package of this item's own day, whatever day the calendar has reached by now.
    for (const auto* row : LoginQuestRewardsConfig::Instance->Group_Day.Find(DayReward)) {
        const GeneralResourceData resource = ResourceOf(*row);
        MainGame::UserResourceManager().Add(resource);
        PurchaseReports::Earned(kSource, resource);
        ToolTipView::ShowResourceValue(resource);
    }
    if (ObjBtnAds)
        ObjBtnAds->SetActive(false);
    // This entry is what the check at the top finds if a second video reports back.
    Calendar().ClaimedRewardsAdsList.push_back(DayReward);
    MainGame::Utils().SaveGame(false);
}

void QuestLoginUIController::OnStart()
{
    isOffline = GUtils::IsOffline();
    ObjWifi->SetActive(isOffline);
    // After the final day there is no next one to count down to.
    if (MainGame::LoginQuest().IsFinalDay()) {
        ObjNextDayRemain->SetActive(false);
    } else {
        TimeCounter->SetTimeCounter(
            static_cast<double>(MainGame::LoginQuest().GetRemainSecondsToNextQuestDay()), [self = Ref(this)] {
                // The connection is tested again when the countdown ends, as it may have changed
                // since the tab was opened.
                if (self)
                    self->LoadUI(!GUtils::IsOffline());
            });
    }
    LoadUI(!isOffline);
}

void QuestLoginUIController::LoadUI(bool isReceiveRewards)
{
    for (const Ref<QuestLoginDayItem>& item : QuestLoginDayItemList)
        item->InitData(isReceiveRewards);
}

// Polls for the connection while the tab is offline. Once it is back the flag stays false, so the
// polling ends and the rewards are collected by one reload.
void QuestLoginUIController::OnUpdate()
{
    if (!isOffline)
        return;
    // Counts frame time down from one second: with frames of 0.4 s the third one brings it to -0.2
    // and triggers the test.
    if ((timeRecheckWifi -= Time::Delta()) > 0)
        return;
    timeRecheckWifi = kWifiRecheckSeconds;
    isOffline = GUtils::IsOffline();
    if (!isOffline) {
        LoadUI(true);
        ObjWifi->SetActive(false);
    }
}

} // namespace ct
