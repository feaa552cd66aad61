/*
 * Opens the next day of a login calendar and answers what the current day still offers. Initiation
 * tries to open a day and sets a countdown that runs it again, until the table has no further day.
 * CurrentDayReward holds the last opened day, 0 before the first, and both claim lists are
 * searched for it. Opening needs a turned quest day, a connection, the GamePlay map, no tutorial
 * and no popup.
 */
#include "progression/quests/main_game_login_quest.h"

#include "common/g_utils.h"
#include "config/quest_tables.h"
#include "core/clock/time_controller.h"
#include "core/clock/time_cool_down_controller.h"
#include "core/main_game.h"
#include "core/utils/main_game_utils.h"
#include "data/quest_records.h"
#include "data/user_data.h"
#include "framework/views/view_layer_controller.h"
#include "framework/views/view_manager.h"
#include "progression/hints/auto_popup_controller.h"
#include "progression/tutorial/tutorial_manager.h"
#include "progression/world_map/world_map_controller.h"

namespace ct {
namespace {

LoginQuestData& Saved()
{
    return UserData::QuestUserData().LoginQuest;
}

bool HoldsToday(const MaskedList<int32_t>& days)
{
    return std::ranges::count(days, Saved().CurrentDayReward.Get(), &Masked<int32_t>::Get) > 0;
}

} // namespace

void MainGameLoginQuest::Initiation()
{
    CheckNewDayLogin();
    if (isExpired)
        return;
    TimeCoolDownController::Instance->AddTimeCoolDown(
        ToString(TimeCoolDownController::CountDownType::CoolDownLoginQuest), GetRemainSecondsToNextQuestDay(),
        [self = Ref(this)] { self->CoolDownNewDayCallback(); });
}

void MainGameLoginQuest::CheckNewDayLogin()
{
    if (!IsCanNextDay() || GUtils::IsOffline() || !CanTriggerLogin7Days()
        || WorldMapController::WorldMapTypeCurrent() != WorldMapType::GamePlay)
        return;

    LoginQuestData& login = Saved();
    // After day 3 the table is asked for day 4. Without such a row the calendar has ended, and
    // Initiation sets no more countdowns.
    if (!LoginQuestConfig::Instance->Index_Day.Contains(SaturatingAdd(login.CurrentDayReward.Get(), 1))) {
        isExpired = true;
        return;
    }
    if (login.CurrentDayReward != 0 && !HoldsToday(login.ClaimedRewardsList))
        return;

    ++login.CurrentDayReward;
    // Restarts the wait: IsCanNextDay is false until the turn that follows this moment.
    login.LoginQuestLastResetTimestamp = TimeController::GetTimestampFromRealTime();
    MainGame::Utils().SaveGame(false);
    if (AutoPopupController::Instance)
        AutoPopupController::Instance->ShowPopupLogin7Days(true);
}

bool MainGameLoginQuest::IsCanNextDay() const
{
    return QuestDay::HasTurnedSince(Saved().LoginQuestLastResetTimestamp);
}

bool MainGameLoginQuest::CanTriggerLogin7Days() const
{
    // A missing popup layer counts as no popup.
    const Ref<ViewLayerController> popups = ViewManager::GetViewLayerController(VIEW_LAYER::POPUP);
    return !MainGame::Tutorial().TutorialShowing && !(popups && popups->HasView());
}

int64_t MainGameLoginQuest::GetRemainSecondsToNextQuestDay() const
{
    return QuestDay::SecondsUntilTurnAfter(Saved().LoginQuestLastResetTimestamp).value_or(1);
}

bool MainGameLoginQuest::IsFinalDay() const
{
    // Comparing with the count works only while the days are numbered from 1 without gaps.
    return !isExpired && Saved().CurrentDayReward == LoginQuestConfig::Instance->Index_Day.Count();
}

bool MainGameLoginQuest::CheckHaveCollectDayReward() const
{
    return !isExpired && !HoldsToday(Saved().ClaimedRewardsList);
}

bool MainGameLoginQuest::CheckHaveWatchAdsToday() const
{
    const auto* today = LoginQuestConfig::Instance->Index_Day.Find(Saved().CurrentDayReward);
    // The ad bonus has its own list, so it can still be open after the day's reward was collected.
    return !isExpired && today && today->WatchAdsGetMore > 0 && !HoldsToday(Saved().ClaimedRewardsAdsList);
}

} // namespace ct
