/*
 * Handles what depends on the passing of time: the daily reset, the gift cat's target, energy
 * refills, offline minutes and play time. Most of it compares Now() with a stored timestamp and
 * then moves that timestamp on. The day change and the energy refill arm cooldowns whose callbacks
 * call the same methods again, so they continue for as long as the game runs. Days are counted in
 * UTC, while the next-target helpers work on the DateTime they are given.
 */
#include "common/g_utils.h"
#include "config/gift_cat_tables.h"
#include "config/tier_tables.h"
#include "core/clock/realtime_controller.h"
#include "core/clock/time_controller.h"
#include "core/clock/time_cool_down_controller.h"
#include "core/game_data.h"
#include "core/hub/main_single_params.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_menu.h"
#include "core/rules/game_data_tier.h"
#include "core/scene_link.h"
#include "core/utils/main_game_utils.h"
#include "data/parameter_records.h"
#include "data/restaurant_records.h"
#include "data/user_data.h"
#include "online/analytics/analytics_log_tracking.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "progression/tutorial/tutorial_manager.h"
#include "shop/ads/ad_mediation_manager.h"

namespace ct {

static constexpr std::string_view kEnergyCounterKey = "time_counter_energy";

static int64_t Now()
{
    return TimeController::GetTimestampFromRealTime();
}

void MainGameUtils::CalculateChangeDay()
{
    // Leaves the stored day untouched, so the change is not lost: the next call after the
    // tutorial, or once a scene exists, still sees it.
    if (!SceneLink::Exists() || MainGame::Tutorial().TutorialShowing)
        return;
    const int32_t today = TimeController::GetTotalDaysTimestampFromRealTime_UTC();
    // The comparison also covers a clock that has moved back, which does not trigger a second
    // reset.
    if (UserData::SingleParams().DayTimestamp >= today)
        return;

    // Stored before the resets and the signal, so a listener that calls back into this method
    // returns at once.
    UserData::SingleParams().DayTimestamp = today;
    GameData::Menu().ResetDevelopDay();
    SceneLink::Tell().DayChanged.Emit();
    ResetGiftCatServedTableReward();
    InitRemainNewDay();
}

void MainGameUtils::InitRemainNewDay()
{
    // The extra second makes the callback run just after midnight, when the day number has already
    // advanced. At 23:59:50 this gives 86401 - 86390 = 11 seconds.
    const int64_t untilJustPastMidnight = GUtils::SECONDS_PER_DAY + 1 - Now() % GUtils::SECONDS_PER_DAY;
    TimeCoolDownController::Instance->AddTimeCoolDown(
        "RemainNewDay", untilJustPastMidnight, [] { MainGame::Utils().CalculateChangeDay(); });
}

void MainGameUtils::ResetGiftCatServedTableReward()
{
    // A gift that is still due carries over, and does not count against the new day.
    Storage& storage = MainGame::UserResourceManager().GetStorage();
    const bool isCarriedOver = storage.TablesServedReward > 0;
    storage.GiftCatClaimedToDay = isCarriedOver ? -1 : 0;
    if (!isCarriedOver)
        CalculateGiftCatTableServedReward();
}

void MainGameUtils::CalculateGiftCatTableServedReward()
{
    const TierLibData* tier = GameData::Tier().TierAchievementDataInWorldMapLimit();
    Storage& storage = MainGame::UserResourceManager().GetStorage();
    // Claims are numbered from 1: with none claimed today, the row for claim 1 sets the target.
    const int32_t claim = SaturatingAdd(storage.GiftCatClaimedToDay.Get(), 1);
    // Beyond the tier's daily maximum the target becomes 0, which ResetGiftCatServedTableReward
    // reads as no gift due. A missing row has the same effect after the error is logged.
    if (tier->GiftCatTablesMaxPerDay < claim) {
        storage.TablesServedReward = 0;
        return;
    }
    const auto* row = GiftCatServeTableProperties::Instance->Index_ClaimIndex.Find(claim);
    if (!row)
        Log::Error("GiftCatServeTableProperties has no claim {}", claim);
    storage.TablesServedReward = row ? row->GiftCatTablesServed : 0;
}

int32_t MainGameUtils::PrefsTimeCounterEnergy() const
{
    return platform::Current().preferences->Plain().GetInt(kEnergyCounterKey);
}

// The time up to which energy has been credited. It is stored as an int, so larger values are
// clamped rather than wrapped, and flushed at once so that it does not lag behind the energy
// already granted.
void MainGameUtils::SetPrefsTimeCounterEnergy(int64_t timestamp)
{
    platform::Preferences& preferences = *platform::Current().preferences;
    preferences.Plain().SetInt(kEnergyCounterKey, Saturate<int32_t>(timestamp));
    preferences.Flush();
}

void MainGameUtils::RefillEnergy()
{
    auto& resources = MainGame::UserResourceManager();
    // Computed afresh at each use, because adding energy below changes it. It is negative when the
    // player holds more than the maximum; the saturating arithmetic keeps very large holdings from
    // overflowing.
    const auto room = [&] {
        const int64_t held = resources.GetResourceConsumableValue(RESOURCE_CONSUMABLES::Energy);
        return SaturatingAdd<int64_t>(MainGame::SingleParams().MaxEnergy(), SaturatingMultiply<int64_t>(held, -1));
    };
    const int64_t period = MainGame::SingleParams().RefillEnergySeconds();
    if (room() <= 0 || period <= 0)
        return;

    const int64_t elapsed = Now() - PrefsTimeCounterEnergy();
    // Only whole periods are credited, and the counter moves by just that much, so the remainder
    // is kept. With a period of 300, 1000 seconds elapsed and room for 5, the gain is 3, the
    // counter moves 900 seconds and 100 carry over.
    if (const int64_t gain = std::min(elapsed / period, room()); gain >= 1) {
        resources.Add(RESOURCE_CONSUMABLES::Energy, gain);
        SetPrefsTimeCounterEnergy(PrefsTimeCounterEnergy() + gain * period);
        AnalyticsLogTracking::TrackingEarnResource("Refill Energy from Storage", "Consumables", "Energy", gain);
    }
    // Rearmed only while there is still room. In the example above the next unit is due in 300 -
    // 100 = 200 seconds, when the callback runs this method again.
    if (room() > 0)
        TimeCoolDownController::Instance->AddTimeCoolDown(
            "Energy", period - elapsed % period, [] { MainGame::Utils().RefillEnergy(); });
}

void MainGameUtils::CalculateOfflineTime(bool focus)
{
    OfflineTime& offline = MainGame::UserResourceManager().GetUserResourceByCurrentScene().OfflineTime;
    // Time away during the main tutorial earns nothing: the minutes are cleared and the timestamp
    // is left as it was.
    if (SceneLink::Exists() && !MainGame::Tutorial().IsCompleteMainTutorial()) {
        offline.OfflineMins = 0;
        return;
    }
    // An ad can take the focus away, so returning from one adds no minutes; the timestamp simply
    // restarts at the end.
    const bool isWatchingAd = AdMediationManager::Instance && AdMediationManager::Instance->IsShowingAds;
    if (focus && offline.OfflineTimestamp > 0 && !isWatchingAd) {
        const int32_t gap = Saturate<int32_t>(Now() - offline.OfflineTimestamp);
        // A gap under a minute, or a negative one after the clock moved back, leaves the timestamp
        // alone. Longer gaps add whole minutes: 150 seconds add 2, and the other 30 are dropped as
        // the timestamp moves to now.
        if (gap < 60)
            return;
        offline.OfflineMins += gap / 60;
    }
    offline.OfflineTimestamp = Now();
}

DateTime MainGameUtils::GetLocalDateTimeToNextTarget(
    const DateTime& saved, int64_t localAdditionalSecondsToNextTarget) const
{
    // Finds the first target strictly after the saved time. Saved at 10:00, a target of 12:00 is
    // today and one of 05:00 is tomorrow; a target equal to the saved time also moves to tomorrow.
    const DateTime sameDay = saved.AtSecondOfDay(localAdditionalSecondsToNextTarget);
    if (sameDay > saved)
        return sameDay;
    const DateTime nextDay = saved.AddDays(1).AtSecondOfDay(localAdditionalSecondsToNextTarget);
    if (nextDay <= saved) {
        Log::Error("Tinh toan Next Day Milestone bi loi gi ne! savedLocalDateTime = {}; mileStoneTodayDateTime = {}; "
                   "localAdditionalSecondsToEarn = {}",
            saved.ToString(), nextDay.ToString(), localAdditionalSecondsToNextTarget);
    }
    return nextDay;
}

DateTime MainGameUtils::GetLocalDateTimeToNextTarget(
    int64_t savedTimestamp, int64_t localAdditionalSecondsToNextTarget) const
{
    return GetLocalDateTimeToNextTarget(DateTime::FromUnixSeconds(savedTimestamp), localAdditionalSecondsToNextTarget);
}

// True once the first reset moment after the saved time has been reached, so several missed days
// count as one reset.
bool MainGameUtils::IsResetNewDay(const DateTime& saved, int64_t localResetNewDay) const
{
    return GetLocalDateTimeToNextTarget(saved, localResetNewDay).ToUnixSeconds() <= Now();
}

bool MainGameUtils::IsResetNewDay(int64_t savedTimestamp, int64_t localResetNewDay) const
{
    return IsResetNewDay(DateTime::FromUnixSeconds(savedTimestamp), localResetNewDay);
}

int32_t MainGameUtils::GetTotalDaysPlayGame() const
{
    const int64_t firstDay = UserData::SingleParams().FirstTimePlayGameTimestamp / GUtils::SECONDS_PER_DAY;
    const int32_t days = Saturate<int32_t>(TimeController::GetTotalDaysTimestampFromRealTime_UTC() - firstDay);
    if (days < 0)
        Log::Error("Khong biet sao Total Days play game = {} < 0", days);
    // The first day counts as 0 and is raised to 1, so callers can rely on at least one day.
    return std::max(days, 1);
}

int32_t MainGameUtils::GetTotalSecondsPlayGame() const
{
    return Saturate<int32_t>(Now() - UserData::SingleParams().FirstTimePlayGameTimestamp);
}

void MainGameUtils::ResetTimerAndRefreshCounters()
{
    // Resets only when the real-time source exists and has been verified; otherwise the timer runs
    // on unchanged.
    if (const auto realtime = TimeController::Realtime(); realtime && realtime->IsVerified())
        TimeController::Instance->ResetTimer();
}

std::string MainGameUtils::GenerateCurrentTime() const
{
    return "time: " + DateTime::FromUnixSeconds(Now()).ToString();
}

int32_t MainGameUtils::DiamondSpeedUpTime(int32_t timeSeconds) const
{
    const int32_t secondsPerDiamond = MainGame::SingleParams().StorageDiamondSpeedUpSeconds();
    // Each full block costs one diamond on top of a base of one: with 300 seconds per diamond, 299
    // seconds cost 1 and 600 cost 3. A setting of 0 or less costs 1 and avoids dividing by zero.
    return secondsPerDiamond > 0 ? SaturatingAdd(timeSeconds / secondsPerDiamond, 1) : 1;
}

} // namespace ct
