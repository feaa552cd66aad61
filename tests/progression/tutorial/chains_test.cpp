/*
 * Checks how the next tutorial step is found in a table, and how the chains after the main
 * tutorial start, wait, skip and end in a running game. A test reports a condition together with a
 * callback that points the tutorial at a control; the follower then plays the steps as a player
 * would. A report can be refused or left waiting, so the tests compare the current step before and
 * after the screen is freed.
 */
#include "config/tutorial_tables.h"
#include "core/rules/game_data_facility.h"
#include "core/rules/game_data_staff.h"
#include "data/user_data.h"
#include "playtest/bot/tutorial_follower.h"
#include "progression/tutorial/step_chain.h"
#include "progression/tutorial/tutorial_manager.h"
#include "progression/tutorial/views/tutorial_view.h"
#include "support/rules_test.h"

namespace ct {
namespace {

using enum EnumTutorialStep;

using StepChainTest = RulesTest;

TEST_F(StepChainTest, PassesOverSkippedStepsAndEndsWhereTheTableDoes)
{
    // From A the skipped B is passed over, giving C. From C the skipped D has no successor, so the
    // chain ends. Lost names a step without a row and also ends. Loop1 and Loop2 are both skipped
    // and name each other, which must end rather than run forever. Fork yields the second of its
    // two names, while OddFork, with other names, yields nothing.
    UseTable("TutorialStarterConfig", "TutorialStep NextStep SkipStep:int",
        {"A B 0", "B C 1", "C D 0", "D - 1", "Lost Nowhere 0", "Loop1 Loop2 1", "Loop2 Loop1 1",
            "Fork ReachWorldMap_Dialog6;ReachWorldMap_Dialog5 0", "OddFork A;C 0", "ReachWorldMap_Dialog5 - 0",
            "ReachWorldMap_Dialog6 - 0"});
    const std::pair<const char*, const char*> cases[] = {{"A", "C"}, {"C", ""}, {"Lost", ""}, {"Nowhere", ""},
        {"Loop1", ""}, {"Fork", "ReachWorldMap_Dialog5"}, {"OddFork", ""}};
    for (const auto& [step, next] : cases)
        EXPECT_EQ(StepChain::CalculateNextStep(step), next) << step;
}

/// After the main tutorial, with every later chain still to come.
class LaterChains : public GameTest {
protected:
    void SetUp() override { Stage("first-hour", "SERVE_TABLE_1"); }

    static TutorialManager& Tutorial() { return MainGame::Tutorial(); }
    static EnumTutorialStep Step() { return TutorialFollower::Step(); }

    /// Reports a situation whose control is the store's button.
    static void Report(EnumCondition condition)
    {
        Tutorial().CheckTutorialTrigger(condition,
            [](EnumCondition) { Tutorial().TutorialView->FocusToTarget(Sight::Find("BtnStore")->Get<Button>()); });
    }

    TutorialFollower follower{game};
};

TEST_F(LaterChains, AChainWaitsForItsPreconditionAndAFreeScreen)
{
    Report(EnumCondition::CashierLazy);
    Report(EnumCondition::TakeOrder);
    EXPECT_EQ(Step(), Unknown) << "there is no cashier, and nobody is seated";

    // Opens the store so that the screen is not free, which keeps the next report from starting
    // its chain.
    game.Tap("BtnStore");
    game.Wait(1);
    Report(EnumCondition::WashDishes);
    EXPECT_EQ(Step(), Unknown);
    game.Back();
    game.Wait(1);

    Report(EnumCondition::WashDishes);
    // A chain is already running, so this report neither replaces it nor gets completed along with
    // it.
    Report(EnumCondition::CleanVIP1);
    EXPECT_EQ(Step(), KitchenWashDishes_Dialog);
    follower.Follow();
    EXPECT_TRUE(Tutorial().IsCompleteTutorialStep(KitchenWashDishes_Click));
    EXPECT_FALSE(Tutorial().IsCompleteTutorialStep(CleanVIP1_Dialog));
}

TEST_F(LaterChains, ASituationReportedTwiceWhileAPopupIsOpenPointsWhereTheNewestReportSaid)
{
    game.Tap("BtnStore");
    game.Wait(1);
    std::vector<int> pointed;
    // Both reports name the same condition but carry different callbacks, and each callback
    // records its number when run.
    for (const int report : {1, 2}) {
        Tutorial().CheckTutorialTrigger(EnumCondition::WashDishes, [&pointed, report](EnumCondition) {
            pointed.push_back(report);
            Tutorial().TutorialView->FocusToTarget(Sight::Find("BtnStore")->Get<Button>());
        });
    }
    EXPECT_EQ(Step(), Unknown);
    game.Back();
    game.Wait(1);

    // Starts by hand the routine that picks up a waiting report, now that the popup is closed.
    MainGame::Instance->StartRoutine(Tutorial().CoroutineInitTutorial());
    EXPECT_EQ(Step(), KitchenWashDishes_Dialog);
    follower.Follow();
    EXPECT_TRUE(Tutorial().IsCompleteTutorialStep(KitchenWashDishes_Click));
    // One entry means that the second report replaced the first rather than queueing behind it.
    EXPECT_EQ(pointed, std::vector{2});
}

TEST_F(LaterChains, SkipSavesTheWholeChainAndCancelSparesTheControl)
{
    Tutorial().CheckTutorialTrigger(EnumCondition::UnlockCalculator);
    game.Tap("Tutorial/ObjSkip");
    game.Wait(1);
    EXPECT_TRUE(Tutorial().IsCompleteTutorialStep(CalculatorStore_Click));
    // The save holds the name of one step, yet CalculatorStore_Click counts as complete too,
    // because skipping settles the whole chain.
    EXPECT_EQ(UserData::UserResource().TutorialStep, "CalculatorUnlock_Click");
    EXPECT_FALSE(Sight::IsOpen("Tutorial"));

    Report(EnumCondition::CleanVIP1);
    follower.FollowTo(CleanVIP1_Click);
    follower.WaitForMove();
    // Cancel completes the step without pressing the highlighted button, so the store stays
    // closed.
    game.Tap("Tutorial/ObjBtnCancel");
    game.Wait(1);
    EXPECT_TRUE(Tutorial().IsCompleteTutorialStep(CleanVIP1_Click));
    EXPECT_FALSE(Sight::IsOpen("PopupStore"));
}

TEST_F(LaterChains, AFinishedStepIsNotChosenAgainWhenTheSceneStarts)
{
    Stage("quest", "SERVE_TABLE_1");
    follower.FollowThrough(TakeOrder_Click);
    game.Step(2);
    // Runs the start-up routine again right after the step was done; it must find nothing to show.
    MainGame::Instance->StartRoutine(Tutorial().CoroutineInitTutorial());
    EXPECT_FALSE(Tutorial().TutorialShowing);
}

TEST_F(LaterChains, AOneOffHighlightRunsTheControlAndThenItsCallback)
{
    bool wasStoreOpen = false;
    const auto highlight = [&] {
        TutorialView::ForceLoadFocusToTarget(
            Sight::Find("BtnStore")->Get<Button>(), true, true, ArrowPos::ArrowTop, [&] {
                // Noted inside the callback, since only there can it be seen that the button's own
                // action ran first.
                wasStoreOpen = Sight::IsOpen("PopupStore");
                Tutorial().TutorialView->CloseSelf();
            });
    };
    highlight();
    game.Tap("Tutorial/BtnVirtual");
    game.Wait(1);
    EXPECT_TRUE(wasStoreOpen);
    // The store is still open from the first highlight, so this one must not appear. The first has
    // closed itself in its callback and cannot be mistaken for it.
    highlight();
    game.Step();
    EXPECT_FALSE(Sight::IsOpen("Tutorial")) << "a popup is open";
}

} // namespace
} // namespace ct
