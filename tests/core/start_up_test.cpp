/*
 * Runs the whole game on a simulated machine and checks what happens from launch to restaurant,
 * and what is kept across a relaunch, a kill or a restart. The Launch tests create their own
 * playthrough and may prepare the machine before it starts; the StartUp tests work on the game
 * their fixture provides. Most follow one path: change the player's data, save or close, start
 * again, and compare. Time passes only as the playthrough is stepped, so waits are part of what is
 * tested.
 */
#include "core/game_data.h"
#include "core/hub/main_game_devices.h"
#include "core/hub/main_game_email.h"
#include "core/hub/main_game_game_settings.h"
#include "core/hub/main_game_trigger.h"
#include "core/rules/game_data_facility.h"
#include "engine/audio/audio.h"
#include "engine/scene/node_tree.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "framework/local_save_game.h"
#include "platform/services/services.h"
#include "playtest/sight.h"
#include "support/full_disk.h"
#include "support/hub_test.h"

#include <map>
#include <set>

namespace ct {
namespace {

using enum RESOURCE_CONSUMABLES;
using StartUp = HubTest;

TEST(Launch, AFreshStartFiresTheLoadingDoneTriggerOnceTheCityIsThere)
{
    Playthrough game;
    // Waits only for the hub, not for the city, so that the callback is registered while loading
    // is still under way.
    ASSERT_TRUE(game.WaitUntil([] { return MainGame::Instance && MainGame::Instance->IsAlreadyInit; }));
    Object listener;
    std::vector<std::string> scenes;
    const auto note = [&] { scenes.push_back(Scenes::CurrentName()); };
    MainGame::Trigger().AddCallback_LoadingDone(listener, note);
    EXPECT_TRUE(scenes.empty());

    game.WaitForRestaurant();
    EXPECT_EQ(scenes, std::vector<std::string>{"NewYork"});
    MainGame::Trigger().AddCallback_LoadingDone(listener, note);
    EXPECT_EQ(scenes.size(), 2u) << "a late callback runs at once";
}

TEST(Launch, WithNoNetworkAndNoSaveTheSplashGoesStraightToTheRestaurant)
{
    std::map<bool, double> seconds;
    std::map<bool, std::set<std::string>> seen;
    for (const bool isOnline : {true, false}) {
        // The network state must be set before the game starts, since the start itself is being
        // compared.
        Playthrough game({.prepare = [&](platform::Platform& machine) {
            machine.simulatedSystem->network
                = isOnline ? platform::Reachability::LocalNetwork : platform::Reachability::None;
        }});
        game.onFrame = [&] {
            // Collects each view seen open in any frame, so even a dialog shown for a single frame
            // would appear in the set.
            for (const Ref<Node>& view : Sight::OpenViews())
                seen[isOnline].insert(view->Name);
        };
        game.WaitForRestaurant();
        seconds[isOnline] = game.PlayedSeconds();
        EXPECT_EQ(Scenes::CurrentName(), "NewYork");
    }
    // The set is sorted, so this is alphabetical order and not the order in which the views
    // opened.
    EXPECT_THAT(seen[false], testing::ElementsAre("GameplayMainUI", "SplashScreen", "Tutorial"))
        << "no dialog, no wait";
    // An exact comparison of doubles: being offline must not cost even one extra frame.
    EXPECT_EQ(seconds[false], seconds[true]);
}

TEST(Launch, ConsentNeverStopsTheGame)
{
    // No answer to the update, a required form that fails, and a player who refuses: each must
    // still lead to the restaurant.
    const std::function<void(platform::ConsentStandIn&)> cases[] = {
        [](auto& consent) { consent.updateError = "no answer"; },
        [](auto& consent) { consent.isRequired = true, consent.formError = "no form"; },
        [](auto& consent) { consent.isRequired = true, consent.playerAgrees = false; },
    };
    for (const auto& steer : cases) {
        Playthrough game({.prepare = [&](platform::Platform& machine) { steer(machine.standIns->consent); }});
        game.WaitForRestaurant();
        EXPECT_TRUE(MainGame::Trigger().IsAlreadyLoadingDone());
    }
}

TEST(Launch, ClosingHalfWayThroughLosesNothing)
{
    Playthrough game;
    game.WaitForRestaurant();
    MainGame::UserResourceManager().Set(Diamond, 777);
    game.Relaunch();
    // Closes the game 27 times, after 0, 3, 6 and so on up to 78 frames, so the cuts fall at many
    // different points of the start. Each start has to load and keep the 777 for the next one.
    for (int frames = 0; frames < 80; frames += 3) {
        game.Step(frames);
        game.Relaunch();
    }
    game.WaitForRestaurant();
    EXPECT_EQ(MainGame::UserResourceManager().GetResourceConsumableValue(Diamond), 777);
}

TEST(Launch, AFullDiskLosesNothingAlreadySaved)
{
    Playthrough game;
    game.WaitForRestaurant();
    // Reads the diamonds, and first sets them when given a number.
    const auto diamonds = [](std::optional<int64_t> set = {}) {
        if (set)
            MainGame::UserResourceManager().Set(Diamond, *set);
        return MainGame::UserResourceManager().GetResourceConsumableValue(Diamond);
    };
    diamonds(777);
    // The rest of the test relies on 777 being on disk, so it stops here if the save fails.
    ASSERT_TRUE(LocalSaveGame::SaveAll(true));
    {
        // The disk stays full until this block ends.
        const FullDisk full(16 * 1024);
        diamonds(5);
        EXPECT_FALSE(LocalSaveGame::SaveAll(true));
        game.Wait(30);
        game.Relaunch(); // which saves as well
        game.WaitForRestaurant();
        // The 5 is lost because it was never written, but the failed attempts have left the older
        // save readable.
        EXPECT_EQ(diamonds(), 777);
        diamonds(6);
        game.Wait(30);
    }
    // A kill gives no chance for a closing save, so what loads now is what the disk already held:
    // neither 5 nor 6, but 777.
    game.KillAndRelaunch();
    game.WaitForRestaurant();
    EXPECT_EQ(diamonds(), 777);

    diamonds(8);
    EXPECT_TRUE(LocalSaveGame::SaveAll(true)) << "with room again";
    game.KillAndRelaunch();
    game.WaitForRestaurant();
    EXPECT_EQ(diamonds(), 8);
}

TEST_F(StartUp, FirstRunDefaultsAreWrittenOnce)
{
    const std::string userID = UserData::UserID();
    const int64_t firstPlay = UserData::SingleParams().FirstTimePlayGameTimestamp;
    const int64_t diamonds = Held(Diamond);
    EXPECT_FALSE(userID.empty());
    EXPECT_EQ(firstPlay, platform::SimulatedClock::kDefaultStart);
    // The name is set only to show, further down, that it does not outlive a relaunch, unlike the
    // ID and the first timestamp.
    UserData::UserName() = "TarnikVosk";

    // Starting later makes a timestamp written a second time differ from the first.
    Relaunch(500);
    EXPECT_EQ(UserData::UserID(), userID);
    EXPECT_EQ(UserData::SingleParams().FirstTimePlayGameTimestamp, firstPlay);
    EXPECT_EQ(UserData::GiftCatData().ChatDataList.at(0)->ChatContentCode, "CatChatHello");
    EXPECT_EQ(Held(Diamond), diamonds);
    EXPECT_EQ(UserData::UserName(), "");
}

TEST_F(StartUp, APurchaseSurvivesARelaunchAndTimePlayedIsNotPaidAsAbsence)
{
    Resources().Set(Cash, 1000);
    GameData::Facility().UnlockedFacility(10102, FACILITY_TYPE::HallTable1, "HallTable1_01");
    const int64_t cash = Held(Cash);
    // Proves that the table was paid for; otherwise the unchanged cash after the relaunch would
    // say nothing about the purchase.
    ASSERT_LT(cash, 1000);
    game.Wait(200);

    Relaunch(5);
    EXPECT_EQ(GameData::Facility().FacilityOwnerStar("HallTable1_01#10102"), 1);
    EXPECT_EQ(Held(Cash), cash);
    // The 200 seconds played would make three whole minutes if they counted as absence; the gap of
    // 5 makes none.
    EXPECT_EQ(Restaurant().OfflineTime.OfflineMins, 0);
}

TEST_F(StartUp, ChangesAreToldOnceWithinASecond)
{
    // Lets changes left over from the start be announced first, so that the listener counts only
    // the two below.
    game.Wait(1.1);
    Object listener;
    int calls = 0;
    Resources().AddCallbackWhenDirty(listener, [&] { ++calls; });
    Resources().Add(Diamond, 1);
    Resources().Add(Diamond, 1);
    EXPECT_EQ(calls, 0);
    game.Wait(1.1);
    EXPECT_EQ(calls, 1);
}

TEST_F(StartUp, ARestartBeginsAnewFromTheLastSaveAndLeavesNothingBehind)
{
    const int nodes = NodeTree::CountNodes();
    // This reference does not keep the hub alive: it turns false once the old hub is gone, which
    // is checked after the restart.
    const Ref<MainGame> oldHub = MainGame::Instance;
    Resources().Set(Diamond, 50);
    Utils().SaveGame(true);
    // Changed after the save, so the restart must bring back 50.
    Resources().Set(Diamond, 60);
    Utils().NotifyDevelopPizzaInNewSession = false;

    Utils().RestartGame();
    // Gives the restart a few frames to take hold before waiting for the restaurant.
    game.Step(3);
    game.WaitForRestaurant();
    EXPECT_FALSE(oldHub);
    EXPECT_EQ(Held(Diamond), 50);
    EXPECT_TRUE(Utils().NotifyDevelopPizzaInNewSession);
    // An equal node count shows that the old game's nodes went away and none were doubled.
    EXPECT_EQ(NodeTree::CountNodes(), nodes);
}

TEST_F(StartUp, SavedSettingsAreApplied)
{
    // The stored numbers mean off: 0 leaves a setting on, and any other value here, even 7, turns
    // it off. Sound effects have no entry and stay on.
    UserData::SingleParams().SettingData = {{"SoundMusic", 1}, {"HelpingHand", 0}, {"localnotification", 7}};
    Relaunch();
    EXPECT_TRUE(Audio::IsMusicMuted());
    EXPECT_FALSE(Audio::IsSoundMuted());
    EXPECT_TRUE(MainGame::GameSettings().IsHelpingHand);
    EXPECT_FALSE(MainGame::GameSettings().IsLocalNotification);
}

TEST_F(StartUp, TheMachineIsJudgedOnce)
{
    using enum GPU_PERFORMANCE;
    const struct {
        int megahertz, graphicsMemory, processors;
        // Zero clock and memory do not count as weak; the processors then decide. A slow clock or
        // little memory gives LOW even with 8 processors, and otherwise the third processor lifts
        // 1800 MHz and 512 MB from MEDIUM to HIGH.
        GPU_PERFORMANCE expected;
    } cases[] = {{0, 0, 4, HIGH}, {0, 0, 0, MEDIUM}, {500, 999, 8, LOW}, {650, 251, 2, MEDIUM}, {1800, 512, 2, MEDIUM},
        {1800, 512, 3, HIGH}, {650, 200, 8, LOW}};
    platform::DeviceInfo& device = game.Machine().simulatedSystem->device;
    for (const auto& machine : cases) {
        device.processorMegahertz = machine.megahertz;
        device.graphicsMemoryMegabytes = machine.graphicsMemory;
        device.processorCount = machine.processors;
        EXPECT_EQ(MainGame::Devices().GetGPUPerformance(), machine.expected) << machine.megahertz;
    }
    // The device now describes the last, LOW machine, yet the stored judgement still holds and
    // keeps 60 frames. Only after the preference is deleted is it judged again, which gives 30.
    MainGame::Devices().DetectDevice();
    EXPECT_EQ(Time::FrameCap(), 60);

    game.Machine().preferences->Plain().Delete("device_graphic_setting");
    MainGame::Devices().DetectDevice();
    EXPECT_EQ(Time::FrameCap(), 30);
}

TEST_F(StartUp, TheSupportMailNamesTheAccountOnlyWhenThereIsOne)
{
    using testing::HasSubstr;
    // A reference to the live list, so it also shows the links opened below.
    const auto& links = game.Machine().simulatedSystem->openedLinks;
    MainGame::Email().OpenCustomerSupportEmail();
    UserData::GoogleID() = "g123";
    MainGame::Email().OpenCustomerSupportEmail();

    ASSERT_EQ(links.size(), 2u);
    EXPECT_THAT(links[0], testing::StartsWith("mailto:support"));
    // The body is percent-encoded: %0D%0A is a line break, %3A a colon and %20 a space.
    EXPECT_THAT(links[0], HasSubstr("%0D%0AUserID%3A%20" + UserData::UserID()));
    EXPECT_THAT(links[0], testing::Not(HasSubstr("GID")));
    EXPECT_THAT(links[1], HasSubstr("GID%3A%20g123%0D%0A"));
}

} // namespace
} // namespace ct
