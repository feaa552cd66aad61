/*
 * Moves a simulated clock across days and time zones to check when daily and login quests turn
 * over, how claimed quests open chests, and when the login calendar moves to its next day. SkipTo
 * only shifts the clock, so the turn is then noticed by the next quest call, whereas Wait runs
 * frames and lets the game notice it alone. The login calendar keeps its own reset time in the
 * user data, and the tests write it directly to stand for a collected day.
 */
#include "config/quest_tables.h"
#include "core/clock/time_controller.h"
#include "data/quest_records.h"
#include "data/user_data.h"
#include "framework/views/view_manager.h"
#include "progression/quests/main_game_daily_quest.h"
#include "progression/quests/main_game_login_quest.h"
#include "progression/tutorial/tutorial_manager.h"
#include "support/rules_test.h"

namespace ct {
namespace {

using enum DAILY_QUEST_CODE;

constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 24 * kHour;

struct QuestDayTest : RulesTest {
    static MainGameDailyQuest& Daily() { return MainGame::DailyQuest(); }
    static MainGameLoginQuest& Login() { return MainGame::LoginQuest(); }
    static LoginQuestData& Calendar() { return UserData::QuestUserData().LoginQuest; }

    /// Lets the time pass without running a frame.
    void SkipTo(int64_t timestamp)
    {
        // The clock is moved by a difference, so the target should lie ahead of the current time.
        game.Clock().Advance(static_cast<double>(timestamp - TimeController::GetTimestampFromRealTime()));
    }
};

TEST_F(QuestDayTest, QuestsTurnAtSevenOnTheWallClock)
{
    // The rows are in order of real time, so that each SkipTo goes forward. At 06:59 the turn is
    // 60 seconds away; at exactly 07:00 it is a whole day away. Paris loses an hour overnight, so
    // seven to seven is 23 hours, and New York in November gains one, making 25. On 8 March 01:00
    // to 07:00 takes 5 hours.
    const struct {
        const char *zone, *lastReset;
        int64_t secondsToTurn;
    } cases[] = {
        {"UTC", "2025-03-12T06:59:00Z", 60},
        {"UTC", "2025-03-14T07:00:00Z", kDay},
        {"Pacific/Kiritimati", "2025-03-17T23:00:00+14:00", 8 * kHour},
        {"Asia/Kathmandu", "2025-03-20T01:00:00+05:45", 6 * kHour},
        {"Pacific/Honolulu", "2025-03-23T20:00:00-10:00", 11 * kHour},
        {"Europe/Paris", "2025-03-29T07:00:00+01:00", 23 * kHour},
        {"America/New_York", "2025-11-01T07:00:00-04:00", 25 * kHour},
        {"America/New_York", "2026-03-08T01:00:00-05:00", 5 * kHour},
    };
    for (const auto& [zone, lastReset, secondsToTurn] : cases) {
        SCOPED_TRACE(lastReset);
        game.Clock().SetTimeZone(zone);
        const int64_t start = DateTime::ParseIso(lastReset)->ToUnixSeconds();
        SkipTo(start);
        // Days have passed since the previous row, so this call starts a new count at 1 and the
        // one just before the turn brings it to 2.
        Daily().AddDailyQuestCounter(SERVE_TABLE, 1);
        Calendar().LoginQuestLastResetTimestamp = start;
        EXPECT_NEAR(Daily().GetRemainSecondsToResetQuest(), secondsToTurn, 1);

        SkipTo(start + secondsToTurn - 1);
        Daily().AddDailyQuestCounter(SERVE_TABLE, 1);
        EXPECT_EQ(Daily().GetCounter(SERVE_TABLE), 2);
        EXPECT_FALSE(Login().IsCanNextDay());

        SkipTo(start + secondsToTurn);
        // Adding after the turn drops yesterday's 2 before counting, which leaves 1.
        Daily().AddDailyQuestCounter(SERVE_TABLE, 1);
        EXPECT_EQ(Daily().GetCounter(SERVE_TABLE), 1);
        EXPECT_TRUE(Login().IsCanNextDay());
    }
}

TEST_F(QuestDayTest, ClaimedQuestsOpenChestsUntilTheMorningResetsThemByItself)
{
    UseTable("DailyQuestConfig", "QuestName Quantity:int QuestPoints:int", {"DAILY_LOGIN 1 10", "MERGE_GAME 5 30"});
    UseTable("DailyQuestMilestonesConfig", "MilestoneID:int QuestPoints:int", {"1 20", "2 40", "3 60"});
    const auto claimAll = [] {
        for (const auto* row : DailyQuestConfig::Instance->dataArray())
            Daily().ClaimQuest(*row);
    };

    for (int day = 0; day < 3; ++day) {
        claimAll();
        // Only DAILY_LOGIN is complete without any report, so the first round of claims yields its
        // 10 points, too few for the first chest at 20.
        EXPECT_EQ(Daily().GetCurrentQuestPoints(), 10);
        EXPECT_FALSE(Daily().HasQuestOrRewardsClaimable());
        // The 7 passes the quantity of 5 in one go and is kept whole; the further 1 is ignored
        // because the quest is already complete.
        Daily().AddDailyQuestCounter(MERGE_GAME, 7);
        Daily().AddDailyQuestCounter(MERGE_GAME, 1);
        EXPECT_EQ(Daily().GetCounter(MERGE_GAME), 7);
        claimAll();
        EXPECT_TRUE(Daily().IsTodayAllQuestFinished());

        // With 10 + 30 = 40 points chest 2 opens once, and chest 3 needs 60. There are no chests 0
        // and 4. Chest 1 is never claimed, which is why something is still claimable afterwards.
        for (const auto [chest, opens] : {std::pair{0, false}, {2, true}, {2, false}, {3, false}, {4, false}})
            EXPECT_EQ(Daily().ClaimReward(chest), opens) << chest;
        EXPECT_TRUE(Daily().HasQuestOrRewardsClaimable());

        game.Clock().Advance(kDay);
        // No quest call is made here: the frames alone must do the reset, or the next pass would
        // not start again from 10 points.
        game.Wait(2);
    }
}

TEST_F(QuestDayTest, ALoginDayWaitsForTheLastOneAndAQuietMomentButTheFinalOneExpires)
{
    UseTable("LoginQuestConfig", "Day:int WatchAdsGetMore:int", {"1 1", "2 0"});
    ViewManager::ClearAllView(VIEW_LAYER::POPUP);
    Calendar().Reset();
    // Day 1 does not start while offline or in a tutorial. Uncollected, it is still day 1 three
    // days later. Once collected, only its ad is left an hour on, and a day later day 2 begins.
    // Day 2 is the last, so another day later its package is gone although nobody collected it.
    const struct {
        int64_t secondsLater;
        bool isOnline, inTutorial, collects;
        int32_t day;
        bool hasPackage, hasAd;
    } steps[] = {
        {0, false, false, false, 0, true, false},
        {0, true, true, false, 0, true, false},
        {0, true, false, false, 1, true, true},
        {3 * kDay, true, false, true, 1, true, true},
        {kHour, true, false, false, 1, false, true},
        {kDay, true, false, false, 2, true, false},
        {kDay, true, false, false, 2, false, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        game.Clock().Advance(static_cast<double>(step.secondsLater));
        game.Machine().simulatedSystem->network
            = step.isOnline ? platform::Reachability::LocalNetwork : platform::Reachability::None;
        MainGame::Tutorial().TutorialShowing = step.inTutorial;
        Login().CheckNewDayLogin();
        // Clears any popup the check may have opened, so that every row starts without one.
        ViewManager::ClearAllView(VIEW_LAYER::POPUP);
        EXPECT_EQ(Calendar().CurrentDayReward, step.day);
        EXPECT_EQ(Login().CheckHaveCollectDayReward(), step.hasPackage);
        EXPECT_EQ(Login().CheckHaveWatchAdsToday(), step.hasAd);
        // Collecting comes after the expectations, so a row's flags describe the state before it
        // and the next row shows its effect.
        if (step.collects) {
            Calendar().ClaimedRewardsList.push_back(step.day);
            Calendar().LoginQuestLastResetTimestamp = TimeController::GetTimestampFromRealTime();
        }
    }
    EXPECT_TRUE(Login().IsExpired());
}

} // namespace
} // namespace ct
