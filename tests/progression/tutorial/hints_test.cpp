/*
 * Checks which button the helping hand points at when several hints compete, and how often an idle
 * trigger fires. Hints are switched on and off by type, and the hand is then located on screen
 * after a short wait, because it does not move at once. The tutorial and the player's setting both
 * hide it.
 */
#include "core/hub/main_game_game_settings.h"
#include "core/main_game.h"
#include "progression/hints/hint_gp_controller.h"
#include "progression/hints/idle_hint_trigger.h"
#include "progression/tutorial/tutorial_manager.h"
#include "support/game_test.h"

namespace ct {
namespace {

class Hints : public GameTest {
protected:
    /// The name of the button under the hand, after a moment; empty when no hand shows.
    std::string PointedAt(double seconds = 0.7)
    {
        game.Wait(seconds);
        std::string names;
        for (const Ref<Node>& hand : Sight::FindAll("HelpingHand/ObjGroup")) {
            for (const char* name : {"BtnStore", "BtnNav"}) {
                // A hand belongs to a button when its parent lies within one unit of it. Names are
                // appended, so two hands would give "BtnStoreBtnNav" and fail the comparison.
                if (Distance(hand->Parent()->WorldPosition(), Sight::Find(name)->WorldPosition()) < 1)
                    names += name;
            }
        }
        return names;
    }

    static void Check(bool active, HINT_TYPE type, std::string_view button, bool force = false)
    {
        HintGPController::CheckHint(active, type, Sight::Find(button), force);
    }
};

TEST_F(Hints, OneHandPointsAtTheMostImportantTarget)
{
    // Drops hints the game itself has raised, so that only those of the test compete.
    HintGPController::RequestClearAll();
    Check(true, HINT_TYPE::VisitorUI, "BtnStore");
    EXPECT_EQ(PointedAt(), "BtnStore");
    Check(true, HINT_TYPE::CatUI, "BtnNav");
    EXPECT_EQ(PointedAt(), "BtnStore") << "a hand that shows moves only when it is forced to";
    Check(true, HINT_TYPE::CatUI, "BtnNav", true);
    EXPECT_EQ(PointedAt(), "BtnNav");
    // The visitor hint was never switched off, so the hand falls back to it.
    Check(false, HINT_TYPE::CatUI, "BtnNav");
    EXPECT_EQ(PointedAt(), "BtnStore");

    MainGame::Tutorial().TutorialShowing = true;
    EXPECT_EQ(PointedAt(), "");
    MainGame::Tutorial().TutorialShowing = false;
    // After the tutorial the hand stays away for a while: still hidden at 1.3 seconds, back by
    // 1.7.
    EXPECT_EQ(PointedAt(1.3), "");
    EXPECT_EQ(PointedAt(0.4), "BtnStore");

    MainGame::GameSettings().IsHelpingHand = false;
    HintGPController::CalculateShowHintPriority();
    // Even a forced hint must not show while the setting is off.
    Check(true, HINT_TYPE::CatUI, "BtnNav", true);
    EXPECT_EQ(PointedAt(), "");
}

TEST_F(Hints, TheIdleActionRunsOnceForEachPause)
{
    int runs = 0;
    const Ref<Node> node = Node::Create("Idle");
    node->Add<IdleHintTrigger>()->IdleAction = [&] { ++runs; };
    // Twelve untouched seconds give a single run. The tap starts a new pause, in which the action
    // has not run after 4.5 seconds but has after 5.5.
    game.Wait(12);
    EXPECT_EQ(runs, 1);
    game.TapAt({540, 960});
    game.Wait(4.5);
    EXPECT_EQ(runs, 1);
    game.Wait(1);
    EXPECT_EQ(runs, 2);
}

} // namespace
} // namespace ct
