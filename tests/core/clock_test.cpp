/*
 * Moves a simulated machine's date, uptime and power state under the game and checks what the
 * game's own clock, absence minutes, energy, daily counters and named timers make of it. Lead
 * compares the game's timestamp with the machine's date: zero means they agree, a negative value
 * that the machine's date has run ahead. After a launch the tests wait for the restaurant before
 * they read any state.
 */
#include "core/clock/realtime_controller.h"
#include "core/clock/time_controller.h"
#include "core/clock/time_cool_down_controller.h"
#include "core/hub/main_single_params.h"
#include "core/rules/game_data_facility.h"
#include "core/rules/game_data_menu.h"
#include "core/scene_link.h"
#include "core/utils/main_game_utils.h"
#include "core/wallet_test.h"

namespace ct {
namespace {

constexpr double kHour = 3600;

class GameClock : public WalletTest {
protected:
    /// How far the game's clock is ahead of the machine's date.
    double Lead()
    {
        return static_cast<double>(TimeController::GetTimestampFromRealTime()) - game.Clock().UtcSeconds();
    }

    void Reboot(double secondsOff, double uptime)
    {
        // The two steps add up to the absence: 6905 seconds off and 300 up make 7205 in the
        // two-hour test.
        game.Relaunch(0, [&] {
            game.Clock().Reboot(secondsOff);
            game.Clock().Advance(uptime);
        });
        game.WaitForRestaurant();
    }

    void Kill()
    {
        game.KillAndRelaunch();
        game.WaitForRestaurant();
    }

    static Masked<int32_t>& MinutesAway() { return Wallet().GetUserResourceByCurrentScene().OfflineTime.OfflineMins; }
};

TEST_F(GameClock, TheMachinesDateDoesNotMoveIt)
{
    // The date jumps five hours ahead while the game's clock stays put, so Lead drops to minus
    // five hours. The hour away then moves both alike.
    game.Clock().SetUtc(game.Clock().UtcSeconds() + 5 * kHour);
    EXPECT_NEAR(Lead(), -5 * kHour, 2);
    game.Relaunch(kHour);
    game.WaitForRestaurant();
    EXPECT_NEAR(Lead(), -5 * kHour, 2);
}

TEST_F(GameClock, ARebootCountsOnceWhetherOrNotTheGameSavesAfterIt)
{
    // The second uptime is longer than the saved one, so that only the boot's id tells.
    for (const double uptime : {600.0, 3 * kHour}) {
        SCOPED_TRACE(uptime);
        Reboot(20 * kHour, uptime);
        EXPECT_NEAR(Lead(), 0, 4);

        // The first kill comes after a flush of the preferences alone, the second after a full
        // save. Adding the 20 hours off once more in either case would put Lead near 20 hours.
        game.Machine().preferences->Flush();
        Kill();
        EXPECT_NEAR(Lead(), 0, 4);

        MainGame::Utils().SaveGame(true);
        Kill();
        EXPECT_NEAR(Lead(), 0, 4);
    }
}

TEST_F(GameClock, ADateSetBackAcrossARebootGainsNothing)
{
    const int64_t before = TimeController::GetTimestampFromRealTime();
    const double uptime = game.Clock().SecondsSinceBoot();
    Reboot(-5 * kHour, 600);
    // A date that went back cannot tell how long the machine was off, so the clock is expected to
    // move by the difference of the uptimes: from 100 to 600 seconds, for example, it gains 500.
    EXPECT_NEAR(TimeController::GetTimestampFromRealTime() - before, game.Clock().SecondsSinceBoot() - uptime, 2);
}

TEST_F(GameClock, TwoHoursAwayRefillEnergyAndCountOnce)
{
    Stage("open"); // no absence counts during the tutorial
    const std::function<void()> absences[] = {
        [&] { game.Away(2 * kHour + 5); },
        [&] { game.Relaunch(2 * kHour + 5); },
        [&] { Reboot(2 * kHour + 5 - 300, 300); },
    };
    for (const auto& goAway : absences) {
        SCOPED_TRACE(&goAway - absences);
        MinutesAway() = 0;
        Wallet().Set(Energy, 0);
        MainGame::Utils().SetPrefsTimeCounterEnergy(TimeController::GetTimestampFromRealTime());
        MainGame::Utils().RefillEnergy();

        goAway();
        game.WaitForRestaurant();
        game.Wait(1.1);
        const int64_t refill = 7200 / MainGame::SingleParams().RefillEnergySeconds();
        EXPECT_EQ(Held(Energy), std::min<int64_t>(refill, MainGame::SingleParams().MaxEnergy()));
        EXPECT_EQ(MinutesAway(), 120);

        game.Relaunch();
        game.WaitForRestaurant();
        EXPECT_EQ(MinutesAway(), 120);
    }
}

TEST_F(GameClock, APurchaseSurvivesClosingAndPlayIsNotPaidAsAbsence)
{
    Wallet().Set(Cash, 1'000'000);
    GameData::Facility().UnlockedFacility(10101, FACILITY_TYPE::OutsideStool, "OutsideStool_01");
    ASSERT_LT(Held(Cash), 1'000'000);
    game.Wait(130);
    const int64_t cash = Held(Cash);

    game.Relaunch();
    game.WaitForRestaurant();
    EXPECT_EQ(GameData::Facility().FacilityOwnerStar("OutsideStool_01"), 1);
    EXPECT_EQ(Held(Cash), cash);
    EXPECT_EQ(MinutesAway(), 0);
}

TEST_F(GameClock, TheDailyCountersStartAgainAtMidnightUtc)
{
    SceneQueries restaurant;
    SceneLink::Attach(restaurant);
    game.Clock().SetTimeZone("GMT+7");
    MainGame::Utils().CalculateChangeDay();
    // The clock starts at noon UTC, so the first jump ends near 23:59:40 and the waits carry it to
    // about 00:00:10; from there the second ends near 23:59:40 again. That second jump also passes
    // midnight in the local zone, and the counter must still read 3.
    for (const double toJustBeforeMidnight : {12 * kHour - 20, 24 * kHour - 30}) {
        GameData::Menu().SetPrefsNewMenuToDay(3);
        game.Away(toJustBeforeMidnight);
        game.Wait(2);
        EXPECT_EQ(GameData::Menu().PrefsNewMenuToDay(), 3);
        game.Wait(28);
        EXPECT_EQ(GameData::Menu().PrefsNewMenuToDay(), 0);
    }
}

TEST_F(GameClock, ABadDateIsAFailedAddressAndPassesAreHalfAMinuteApart)
{
    int requests = 0;
    std::string date = "yesterday";
    game.Machine().http = platform::MakeFakeHttp([&](const platform::HttpRequest& request) {
        platform::HttpReply reply{.status = request.url == "https://down.test" ? 503 : 200};
        reply.headers.Set("Date", date);
        // Counts the two test addresses and leaves out other requests the game may make.
        requests += request.url.ends_with(".test");
        return reply;
    });
    TimeController::Realtime()->URLs = {"https://down.test", "https://up.test"};

    game.Wait(29);
    EXPECT_EQ(requests, 2);
    EXPECT_NEAR(Lead(), 0, 2);

    date = "Tue, 11 Mar 2025 12:00:00 GMT";
    // The waits now add up to 32 seconds, past the half-minute mark, so both addresses are asked
    // once more and the valid date, a day after the start, is taken over.
    game.Wait(3);
    EXPECT_EQ(requests, 4);
    EXPECT_NEAR(TimeController::GetTimestampFromRealTime(), platform::SimulatedClock::kDefaultStart + 24 * kHour, 3);
}

TEST_F(GameClock, TimersFireOnceAndMayChangeOneAnother)
{
    TimeCoolDownController& timers = *TimeCoolDownController::Instance;
    std::string fired;
    timers.AddTimeCoolDown("a", 0, [&] {
        fired += "a";
        timers.AddTimeCoolDown("a", 0, [&] { fired += "A"; });
        timers.RemoveTimeCoolDown("b");
        timers.AddTimeCoolDown("b", 0, [&] { fired += "B"; });
    });
    // A name that is still pending keeps its first timer, so "twice" must not appear.
    timers.AddTimeCoolDown("a", 0, [&] { fired += "twice"; });
    timers.AddTimeCoolDown("b", 0, [&] { fired += "removed"; });
    timers.AddTimeCoolDown("c", 0, [&] { fired += "c"; });
    timers.AddTimeCoolDown("silent", 0, {});
    timers.AddTimeCoolDown("late", 60, [&] { fired += "!"; });
    EXPECT_EQ(fired, "");

    game.WaitUntil([&] { return !fired.empty(); });
    // Timers added from a callback wait for a later pass: the first one removes the old b, c still
    // fires, and A and B follow afterwards.
    EXPECT_EQ(fired, "ac");
    game.Wait(3);
    EXPECT_EQ(fired, "acAB");
    EXPECT_FALSE(timers.GetTimeCoolDown("silent"));
    game.Away(60);
    game.Wait(1);
    EXPECT_EQ(fired, "acAB!");
}

} // namespace
} // namespace ct
