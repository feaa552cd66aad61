/*
 * Plays through the screens of the beginners' leaderboard event and checks both what they show and
 * what they leave in the player's data. The fixture stages a live event; a test then raises the
 * score or shifts the saved run's times, opens the main screen and steps the game before looking.
 * The event instance, the saved run, the session slots and the view manager are shared state, so
 * the order counts: a score, session value or timestamp has to be in place before the screen that
 * reads it opens.
 */
#include "core/clock/time_controller.h"
#include "core/main_game.h"
#include "core/resources/main_game_replace_resource.h"
#include "core/resources/user_resource_manager.h"
#include "data/enums/screens.h"
#include "data/quest_records.h"
#include "data/shop_records.h"
#include "data/user_data.h"
#include "events/leaderboard/event_ldb_beginner_manager.h"
#include "events/leaderboard/views/event_ldb_main_ui.h"
#include "events/leaderboard/views/event_ldb_milestone_ui.h"
#include "framework/data_controller.h"
#include "framework/sheets/table_loader.h"
#include "framework/views/tab_switcher.h"
#include "framework/views/view_manager.h"
#include "progression/quests/main_game_login_quest.h"
#include "simulation/game_play.h"
#include "support/game_test.h"

namespace ct {
namespace {

/// The beginners' event, just begun, with its screen open.
struct LeaderboardScreensTest : GameTest {
    void SetUp() override
    {
        GameTest::SetUp();
        Stage("open");
        Stage("event", "Beginner");
    }

    static Ref<EventLDBBeginnerInstance> Event() { return EventLDBBeginnerManager::LiveEvent(); }

    // Steps three times after the push, so that callers get a view whose controllers can be used
    // at once.
    Ref<EventLDBMainUIView> Open()
    {
        const Ref<BaseView> view = ViewManager::PushView("EventLDBBeginnerMainUI", VIEW_LAYER::POPUP);
        game.Step(3);
        return view.As<EventLDBMainUIView>();
    }

    /// Enough for every milestone up to that one.
    void Reach(int32_t milestoneID) { Event()->AddScoreToMain(Event()->GetRemainScoreToFullMilestoneID(milestoneID)); }

    // Looks the balance up by resource name alone, so the amount in the descriptor has no effect
    // and "Consumables|Diamond|0" serves to ask for diamonds.
    static int64_t Held(const GeneralResourceData& resource)
    {
        return MainGame::UserResourceManager().GetResourceConsumableValue(resource.ResourceName);
    }
};

TEST_F(LeaderboardScreensTest, AnOwnedPrizeIsShownAndGrantedAsItsReplacementAndNotedOnlyWhenGranted)
{
    // The tenth milestone's pass prize is a costume; owning it already, the player gets its replacement.
    const GeneralResourceData costume("SkinStaff|Penny_WelcomeEvent|1");
    MainGame::UserResourceManager().Add(costume);
    const GeneralResourceData instead = MainGame::ReplaceResource().ReplaceResourceNoCheckClaimed(costume).at(0);
    Reach(10);
    Event()->PurchaseBattlePassSuccess();
    // Stored before Open(), so that the value is already there while the screen is being built.
    DataController::SetSession(SESSION_TYPE::FIND_MORE_RESOURCE, costume.ResourceName);
    const Ref<EventLDBMilestoneUIController> panel = Open()->mainUIController->MilestoneUI;

    // Milestones count from 1 and rows from 0, so milestone 10 sits in row 9.
    EXPECT_EQ(panel->CalculateFocusItem(costume.ResourceName), 9);
    EXPECT_EQ(panel->ReplacementOf(costume), instead);
    EXPECT_FALSE(Event()->MilestoneEntry(10)->AlreadyReplacePremium) << "showing is not granting";

    // Read after the panel has opened and before the claim, so the difference is what the claim
    // alone granted. The false passed to ClaimItems picks the pass prize; true picks the free one.
    const int64_t before = Held(instead);
    panel->ClaimItems(10, false);
    EXPECT_TRUE(Event()->MilestoneEntry(10)->AlreadyReplacePremium);
    EXPECT_EQ(Held(instead), before + instead.ValueLong());

    // What is not owned is granted as it is, and noted so.
    const int64_t diamonds = Held(GeneralResourceData("Consumables|Diamond|0"));
    panel->ClaimItems(1, false);
    EXPECT_FALSE(Event()->MilestoneEntry(1)->AlreadyReplacePremium);
    EXPECT_EQ(Held(GeneralResourceData("Consumables|Diamond|0")), diamonds + 30);
}

TEST_F(LeaderboardScreensTest, TheFocusFallsOnTheFirstRowThatWantsATap)
{
    Reach(3);
    const Ref<EventLDBMilestoneUIController> panel = Open()->mainUIController->MilestoneUI;
    EXPECT_EQ(panel->CalculateFocusItem(""), 0);
    EXPECT_EQ(panel->CalculateFocusItem("NoSuchThing"), 0) << "row 0 counts";
    // No pass is bought here, so only free prizes are waiting, in rows 0 to 2. Claiming milestones
    // 1 and 2 finishes rows 0 and 1, which leaves row 2 as the first to want a tap.
    for (const int32_t id : {1, 2})
        panel->ClaimItems(id, true);
    EXPECT_EQ(panel->CalculateFocusItem(""), 2);
    EXPECT_EQ(panel->CalculateFocusItem("Cash"), 0) << "the first row that gives it, claimed or not";
}

TEST_F(LeaderboardScreensTest, BuyingThePassGrantsOnlyAMilestoneThatItHasJustOpened)
{
    // The handle is dropped, but the screen must be open: claimFromPass addresses its message to
    // the view by name.
    Open();
    const int64_t diamonds = Held(GeneralResourceData("Consumables|Diamond|0"));
    const auto claimFromPass = [&](int32_t milestoneID) {
        ViewManager::SendEvent("EventLDBBeginnerMainUI", "ClaimItemFromBuyPass", milestoneID);
        game.Step(3);
    };

    // The score covers milestone 1 only, so milestone 2 stays shut even after the pass is bought.
    // The steps remove one obstacle at a time: first there is no pass, then there is a pass but
    // too little score, then both are met.
    Reach(1);
    claimFromPass(1);
    EXPECT_FALSE(Event()->IsMilestoneAlreadyClaimed(1, false)) << "no pass yet";
    Event()->PurchaseBattlePassSuccess();
    claimFromPass(2);
    EXPECT_FALSE(Event()->MilestoneEntry(2)->AlreadyClaimedPremium) << "not reached";
    // Sent twice on purpose: the repeat must add nothing, so the balance ends 30 higher and not
    // 60.
    claimFromPass(1);
    claimFromPass(1);
    EXPECT_TRUE(Event()->IsMilestoneAlreadyClaimed(1, false));
    EXPECT_EQ(Held(GeneralResourceData("Consumables|Diamond|0")), diamonds + 30) << "once";
}

TEST_F(LeaderboardScreensTest, ARefusedRankingLeavesThePreviousTabOrTheMilestones)
{
    const auto shownTab
        = [](const Ref<EventLDBMainUIView>& view) { return view->mainUIController->TabSwitcher->LastActiveTabName; };
    // The screen opens on the tab where it was left.
    Ref<EventLDBMainUIView> view = Open();
    // Leaving the screen on Ranking before closing it makes Ranking the tab that the next opening
    // tries first.
    view->mainUIController->TabSwitcher->SetActiveTab("Ranking");
    game.Step(3);
    ViewManager::ClearAllView(VIEW_LAYER::POPUP);
    game.Step(3);

    // Offline, and the opponents not yet drawn: there is nothing to show.
    game.Machine().simulatedSystem->network = platform::Reachability::None;
    Event()->GetEventUserData().UserLDBDataDictionary.Clear();
    // This view is new and has no earlier tab to return to, so the refused Ranking falls back to
    // Milestones. Further down Rewards is active first, and the refusal leaves that one showing
    // instead.
    view = Open();
    EXPECT_EQ(shownTab(view), "Milestones");
    EXPECT_TRUE(ViewManager::FindViewByName("DialogMessage")) << "the player is told why";

    view->mainUIController->TabSwitcher->SetActiveTab("Rewards");
    view->mainUIController->TabSwitcher->SetActiveTab("Ranking");
    EXPECT_EQ(shownTab(view), "Rewards");
    ViewManager::ClearAllView(VIEW_LAYER::POPUP);
    game.Step(3);

    // A tab named in the session wins over the remembered one. Opening the screen also uses the
    // value up, so a later opening is not sent to Info again.
    DataController::SetSession(SESSION_TYPE::OPEN_TAB_NAME, std::string("Info"));
    EXPECT_EQ(shownTab(Open()), "Info");
    EXPECT_FALSE(DataController::HasSession(SESSION_TYPE::OPEN_TAB_NAME));
}

TEST_F(LeaderboardScreensTest, TheScreenClosesWhenThePlayEnds)
{
    EventLDBRun& run = Event()->GetEventUserData();
    const int64_t left = Event()->GetRemainSecondsToRewardingTime();
    // Both ends move back by the same amount, which keeps the event's length and leaves two
    // seconds of play. With 100 seconds left, for example, the shift is 98. The wait of four
    // seconds then crosses the end while the screen is open.
    run.EventStartTimestamp -= left - 2;
    run.EventEndTimestamp -= left - 2;
    Open();
    ASSERT_TRUE(ViewManager::FindViewByName("EventLDBBeginnerMainUI"));
    game.Wait(4);
    EXPECT_FALSE(ViewManager::FindViewByName("EventLDBBeginnerMainUI"));
    EXPECT_EQ(Event()->GetEventStatus(), EVENT_STATUS::EVENT_REWARDING);

    // Opened now, it shows no countdown and stays.
    Open();
    game.Wait(2);
    EXPECT_TRUE(ViewManager::FindViewByName("EventLDBBeginnerMainUI"));
}

TEST_F(LeaderboardScreensTest, AVideoQuestLeadsToTheFirstVideoThatCanBeWatched)
{
    LoginQuestData& login = UserData::QuestUserData().LoginQuest;
    ShopData& shop = UserData::ShopData();
    const int64_t now = TimeController::GetTimestampFromRealTime();
    struct Case {
        bool loginVideo;
        int64_t lastFreeDiamonds, lastVideo;
        std::string_view opens;
    };
    // The login video comes first whenever it is available. The shop is expected only when its
    // free diamonds have just been taken and its own video has not been watched; if the free
    // diamonds are still waiting, or both stamps are fresh, the cat supply popup opens instead.
    for (const Case& test : {Case{true, 0, 0, "PopupQuest"}, Case{false, 0, 0, "PopupCatSupply"},
             Case{false, now, now, "PopupCatSupply"}, Case{false, now, 0, "ShopMain"}}) {
        login.ClaimedRewardsAdsList.clear();
        // Having the current day's reward in this list marks the login video as used up; an empty
        // list makes it available again.
        if (!test.loginVideo)
            login.ClaimedRewardsAdsList.push_back(login.CurrentDayReward.Get());
        ASSERT_EQ(MainGame::LoginQuest().CheckHaveWatchAdsToday(), test.loginVideo);
        shop.CurrencyFreeEarnLastTimestamp = test.lastFreeDiamonds;
        shop.CurrencyWatchAdsLastTimestamp = test.lastVideo;
        GamePlay::Instance->FreeVisitorWatchAds();
        // Two cases in a row expect PopupCatSupply, so a popup left open by the first would let
        // the second pass without doing anything.
        ViewManager::ClearAllView(VIEW_LAYER::POPUP);
        game.Step(3);

        Open().As<EventLDBBeginnerMainUIView>()->ProcessGoTo("WATCH_ADS");
        game.Step(3);
        EXPECT_TRUE(ViewManager::FindViewByName(test.opens)) << test.opens;
    }
}

TEST_F(LeaderboardScreensTest, AMilestoneCostsItsMissingScoreInDiamondsAndNeverLessThanTheFloor)
{
    struct Case {
        int32_t scorePerDiamond, floor;
        int64_t missing, price;
    };
    const int64_t ladder = Event()->GetTotalRequiredMilestoneScore(20);
    // The division rounds down and the floor applies afterwards: 2550 / 100 gives 25, 99 / 100
    // gives 0 and is raised to 10, and 60 / 4 gives 15, above its floor of 5. A rate of 0 yields
    // the floor instead of a division by zero.
    for (const Case& test :
        {Case{100, 10, 2550, 25}, Case{100, 10, 99, 10}, Case{0, 10, 2550, 10}, Case{4, 5, 60, 15}}) {
        // The text holds the table's name, a row of column names, a row of types and then one row
        // for each parameter. It must override the live table before the price is asked for.
        Tables::Parse(fmt::format("EventLDBBeginnerSingleParamsConfig\nLine\tParam\tValueInt\tValueString\n"
                                  "int\tstring\tint\tstring\n0\tConvertDiamondPerEventCurrency\t{}\t\n"
                                  "1\tMinimumDiamondBuyMilestone\t{}\t\n",
                          test.scorePerDiamond, test.floor))
            ->OverrideData();
        Event()->GetEventUserData().MilestoneScore = ladder - test.missing;
        EXPECT_EQ(Event()->PriceOfMilestone(20), test.price) << test.scorePerDiamond << " " << test.missing;
    }
}

TEST_F(LeaderboardScreensTest, ThePassIsNotSoldOnceTheEventIsOver)
{
    // Fetched while the event is still live and checked not to be empty, so the refusal below
    // comes from the date and not from a missing offer.
    const std::string offer = LDBScreens::Beginner.LivePassOffer();
    ASSERT_FALSE(offer.empty());
    EventLDBRun& run = Event()->GetEventUserData();
    run.EventStartTimestamp -= 30 * 86'400;
    run.EventEndTimestamp -= 30 * 86'400;
    bool thanked = false;
    // The callback stands for a completed purchase. Both it and the saved pass flag must stay
    // untouched, since either alone could hide half a sale.
    LDBScreens::Beginner.BuyPass(offer, [&] { thanked = true; });
    EXPECT_FALSE(thanked);
    EXPECT_FALSE(run.IsAlreadyPurchasedEventPass);
}

} // namespace
} // namespace ct
