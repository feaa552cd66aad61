/*
 * Suspends the game with a chosen amount of offline income still to fill and checks the reminder
 * that the simulated machine then holds. The fixture sets the filled minutes, pauses, copies the
 * schedule and resumes, so each check works on what was pending during the pause. The reminder's
 * state is one stored string, a flag and a due time joined by a bar, which carries over from one
 * pause to the next. Separate tests cover the shift to six in the morning and the two switches
 * that suppress the reminder.
 */
#include "config/tier_tables.h"
#include "core/clock/time_controller.h"
#include "core/game_data.h"
#include "core/hub/main_game_game_settings.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_tier.h"
#include "engine/engine.h"
#include "platform/platform.h"
#include "platform/services/services.h"
#include "progression/notifications/local_notification_controller.h"
#include "shop/ads/ad_mediation_manager.h"
#include "support/game_test.h"

namespace ct {
namespace {

constexpr int64_t kHour = 3600;

struct LocalNotificationsTest : GameTest {
    static platform::PreferenceSet& Preferences() { return platform::Current().preferences->Plain(); }
    static std::string Stored() { return Preferences().GetString(LocalNotificationController::OfflineTimeNotifyKey); }
    std::map<int, platform::Notification> Schedule() { return game.Machine().standIns->notifications.Schedule(); }

    static int32_t Cap() { return GameData::Tier().TierAchievementDataInWorldMapLimit()->OfflineIncomeTime; }

    /// Leaves the game with that much of the offline income still to fill, and answers what the system would show.
    std::map<int, platform::Notification> PauseWithMinutesLeft(int32_t minutesLeft)
    {
        // With three minutes left the filled time is the cap less three, so minutesLeft must not
        // exceed the cap or the filled minutes turn negative.
        MainGame::UserResourceManager().GetUserResourceByCurrentScene().OfflineTime.OfflineMins = Cap() - minutesLeft;
        game.GameEngine().Suspend();
        // The copy has to be taken before Resume, because coming back cancels the reminder.
        auto schedule = Schedule();
        game.GameEngine().Resume();
        game.Step();
        return schedule;
    }

    static int64_t Now() { return TimeController::GetTimestampFromRealTime(); }
};

TEST_F(LocalNotificationsTest, TheIncomeReminderAlternatesWithItsFollowUpUntilTheIncomeIsCollected)
{
    // The largest minutesLeft in the table below is 100.
    ASSERT_GE(Cap(), 100);
    // The rows build on each other. Three minutes left gives 300 seconds, not 180. After 100
    // seconds the same due time still stands, so 200 remain. After 200 more it has arrived, and
    // the follow-up is set four hours ahead with flag 1. Once that is due too, the flag returns to
    // 0 and 100 minutes give 6000 seconds. The two malformed records behave like a fresh one.
    const struct {
        const char* stored; ///< Before the pause; null keeps what the last pause left.
        int64_t secondsLater;
        int32_t minutesLeft;
        int64_t delay;
        int64_t flag;
    } steps[] = {
        {"0|0", 0, 3, 300, 0},
        {nullptr, 100, 3, 200, 0},
        {nullptr, 200, 3, 4 * kHour, 1},
        {nullptr, 4 * kHour, 100, 6000, 0},
        {"not a record", 0, 100, 6000, 0},
        {"1|x", 0, 60, 3600, 0},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        if (step.stored)
            Preferences().SetString(LocalNotificationController::OfflineTimeNotifyKey, step.stored);
        game.Clock().Advance(static_cast<double>(step.secondsLater));
        // The schedule is compared with machine time and the stored record with TimeController's
        // time, so both are read just before the pause.
        const int64_t machineNow = DateTime::UtcNow().ToUnixSeconds();
        const int64_t now = Now();
        const auto schedule = PauseWithMinutesLeft(step.minutesLeft);

        ASSERT_EQ(schedule.size(), 1u);
        const platform::Notification& reminder = schedule.begin()->second;
        EXPECT_EQ(reminder.group, "OFFLINE_TIME_REWARD");
        EXPECT_EQ(reminder.channel, LocalNotificationController::ChannelId);
        EXPECT_FALSE(reminder.title.empty());
        EXPECT_NEAR(reminder.fireAt, machineNow + step.delay, 1);
        EXPECT_EQ(Stored(), fmt::format("{}|{}", step.flag, now + step.delay));
        EXPECT_TRUE(Schedule().empty()) << "coming back cancels it";
    }

    LocalNotificationController::Instance->ResetOfflineTimeNotify();
    EXPECT_EQ(Stored(), "0|0");
}

TEST_F(LocalNotificationsTest, NothingRingsBeforeSixInTheMorningByTheWallClock)
{
    // Tokyo: 01:00 plus 2h10m is 03:10, so the delay grows to 5h, which is 06:00. Los Angeles:
    // 06:40 is pulled back to 06:00. At 06:30 a delay of 300 seconds stays, since six has already
    // passed that day. In Paris the night loses an hour, so 23:00 to 06:00 is 6h; in New York it
    // gains one, so 22:00 to 06:00 is 9h.
    const struct {
        const char *zone, *now;
        int64_t delay, moved;
    } cases[] = {
        {"Asia/Tokyo", "2025-03-11T01:00:00+09:00", 2 * kHour + 600, 5 * kHour},
        {"America/Los_Angeles", "2025-03-11T23:00:00-07:00", 7 * kHour + 2400, 7 * kHour},
        {"UTC", "2025-03-11T20:00:00Z", 11 * kHour, 11 * kHour},
        {"UTC", "2025-03-12T06:30:00Z", 300, 300},
        {"Asia/Kathmandu", "2025-03-12T12:00:00+05:45", 3 * kHour, 3 * kHour},
        // The clocks go forward at two and back at two: six is not midnight and six hours.
        {"Europe/Paris", "2025-03-29T23:00:00+01:00", 4 * kHour, 6 * kHour},
        {"America/New_York", "2025-11-01T22:00:00-04:00", 6 * kHour, 9 * kHour},
    };
    for (const auto& [zone, now, delay, moved] : cases) {
        SCOPED_TRACE(now);
        game.Clock().SetTimeZone(zone);
        game.Clock().SetUtc(static_cast<double>(DateTime::ParseIso(now)->ToUnixSeconds()));
        EXPECT_DOUBLE_EQ(LocalNotificationController::Pri_ConvertTime(static_cast<double>(delay)), moved);
    }
}

TEST_F(LocalNotificationsTest, NoReminderWhenTheyAreSwitchedOffOrAVideoIsShowing)
{
    MainGame::GameSettings().IsLocalNotification = false;
    EXPECT_TRUE(PauseWithMinutesLeft(60).empty());
    MainGame::GameSettings().IsLocalNotification = true;
    AdMediationManager::Instance->IsShowingAds = true;
    EXPECT_TRUE(PauseWithMinutesLeft(60).empty());
    AdMediationManager::Instance->IsShowingAds = false;
    // The same pause with both switches back to normal gives one reminder, which shows that the
    // empty schedules above came from the switches.
    EXPECT_EQ(PauseWithMinutesLeft(60).size(), 1u);
}

} // namespace
} // namespace ct
