/*
 * Checks what passing time does to energy, absence minutes and daily counters, and what skipping a
 * wait costs. SetEnergy puts the energy, the start of the refill and the "Energy" timer into a
 * known state; the tests then wait, go away, relaunch or reboot and compare the stored values. The
 * midnight test measures its jump from the current time, so it does not depend on the hour at
 * which it begins.
 */
#include "core/clock/time_cool_down_controller.h"
#include "core/hub/main_single_params.h"
#include "support/hub_test.h"

namespace ct {
namespace {

using enum RESOURCE_CONSUMABLES;

class DaysAndEnergy : public HubTest {
protected:
    static int32_t Period() { return MainGame::SingleParams().RefillEnergySeconds(); }

    static void SetEnergy(int64_t energy, int64_t secondsIntoRefill = 0)
    {
        // The old timer has to go first: adding a name that is still pending does not replace it,
        // and the next case would read the previous timer.
        TimeCoolDownController::Instance->RemoveTimeCoolDown("Energy");
        Resources().Set(Energy, energy);
        Utils().SetPrefsTimeCounterEnergy(Now() - secondsIntoRefill);
        Utils().RefillEnergy();
    }
};

TEST_F(DaysAndEnergy, WholePeriodsRefillUpToTheCapAndTheRestCarriesOver)
{
    const int32_t cap = MainGame::SingleParams().MaxEnergy();
    const struct {
        // With 10 held and three periods and 20 seconds gone, 3 come in and the timer runs for a
        // period less 20. At the cap no timer runs, an amount above it is not cut, and a start 30
        // seconds ahead lengthens the wait.
        int64_t held, elapsed, expected, timer;
    } cases[] = {{10, 3 * Period() + 20, 13, Period() - 20}, {cap - 2, 5 * Period(), cap, 0},
        {cap + 5, 5 * Period(), cap + 5, 0}, {10, -30, 10, Period() + 30}};
    for (const auto& refill : cases) {
        SetEnergy(refill.held, refill.elapsed);
        const auto timer = TimeCoolDownController::Instance->GetTimeCoolDown("Energy");
        EXPECT_EQ(Held(Energy), refill.expected);
        EXPECT_EQ(timer ? timer->TotalSeconds : 0, refill.timer);
    }

    SetEnergy(0);
    game.Wait(2 * Period() + 3);
    EXPECT_EQ(Held(Energy), 2) << "the timer arms itself again";
}

TEST_F(DaysAndEnergy, TwoHoursAwayRefillEnergyAndCountOnce)
{
    Stage("open"); // no absence counts during the tutorial
    const std::pair<const char*, std::function<void()>> absences[] = {
        {"minimised", [&] { game.Away(7200), game.Wait(2); }},
        {"closed", [&] { Relaunch(7200); }},
        {"rebooted", [&] { Relaunch(0, [&] { game.Clock().Reboot(7200); }); }},
    };
    for (const auto& [how, beAway] : absences) {
        SetEnergy(0);
        Restaurant().OfflineTime.OfflineMins = 0;
        beAway();
        EXPECT_EQ(Restaurant().OfflineTime.OfflineMins, 120) << how;
        Relaunch();
        EXPECT_EQ(Restaurant().OfflineTime.OfflineMins, 120) << how;
        EXPECT_EQ(Held(Energy), 7200 / Period()) << how;
    }
}

TEST_F(DaysAndEnergy, ShortAbsencesDoNotAddUp)
{
    game.Away(50);
    game.Away(50);
    EXPECT_EQ(Restaurant().OfflineTime.OfflineMins, 0);
}

TEST_F(DaysAndEnergy, MidnightUtcResetsTheDailyCounters)
{
    // At noon, for example, this is 43200 - 30 = 43170 seconds, so the waits of 15 and 20 end on
    // either side of midnight.
    Relaunch(86400 - Now() % 86400 - 30);
    SceneDouble scene;
    Utils().CalculateChangeDay();
    int dayChanges = 0;
    SceneLink::Tell().DayChanged.Connect(scene, [&] { ++dayChanges; });
    platform::PreferenceSet& preferences = game.Machine().preferences->Plain();
    preferences.SetInt("new_menu_today", 3);
    Storage& storage = Resources().GetStorage();
    storage.GiftCatClaimedToDay = 4;
    storage.TablesServedReward = 0;

    game.Wait(15);
    EXPECT_EQ(dayChanges, 0);
    game.Wait(20);
    EXPECT_EQ(dayChanges, 1);
    EXPECT_EQ(preferences.GetInt("new_menu_today"), 0);
    EXPECT_EQ(storage.GiftCatClaimedToDay, 0);
    EXPECT_GT(storage.TablesServedReward, 0);

    storage.TablesServedReward = 99;
    game.Away(86400);
    game.Wait(2);
    EXPECT_EQ(dayChanges, 2);
    EXPECT_EQ(storage.TablesServedReward, 99) << "a gift that is due carries over";
    EXPECT_EQ(storage.GiftCatClaimedToDay, -1);
}

TEST_F(DaysAndEnergy, TheNextResetFollowsTheWallClockAcrossDaylightSaving)
{
    game.Clock().SetTimeZone("Europe/Paris");
    const auto next = [](int hour, int minute, int second) {
        return Utils().GetLocalDateTimeToNextTarget(*DateTime::FromParts(2025, 3, 29, hour, minute, second), 25200);
    };
    // 25200 seconds after midnight is seven o'clock. The target lies strictly later than the given
    // time, so 07:00:00 itself leads to the next day. Clocks in Paris go forward that night, so
    // that target is 23 hours away, and adding 86400 seconds would give 08:00.
    EXPECT_EQ(next(6, 59, 59).ToString(), "2025-03-29 07:00:00");
    EXPECT_EQ(next(7, 0, 0).ToString(), "2025-03-30 07:00:00");
    EXPECT_FALSE(Utils().IsResetNewDay(Now(), 25200));
    EXPECT_TRUE(Utils().IsResetNewDay(Now() - 86400, 25200));
}

TEST_F(DaysAndEnergy, SkippingAWaitCostsADiamondForEachStepBegun)
{
    const int32_t step = MainGame::SingleParams().StorageDiamondSpeedUpSeconds();
    // The price is the whole steps plus one: with a step of 300, 599 seconds would cost 2 and 600
    // would cost 3.
    EXPECT_EQ(Utils().DiamondSpeedUpTime(0), 1);
    EXPECT_EQ(Utils().DiamondSpeedUpTime(2 * step - 1), 2);
    EXPECT_EQ(Utils().DiamondSpeedUpTime(2 * step), 3);
}

} // namespace
} // namespace ct
