/*
 * Runs one small scene through the engine by script, by direct calls and by real window input.
 * Sandbox and SandboxPot are the components under test, reached through their registered fields
 * and handlers. SandboxTest holds a Playthrough that starts in that scene, and its Play feeds
 * script text to RunScript. The last test does without the Playthrough: it opens a real window,
 * steps the engine itself and lets xdotool move the mouse and type.
 */
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/base/strings.h"
#include "engine/motion/tween.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/scenes.h"
#include "engine/templates/component_type.h"
#include "engine/templates/templates.h"
#include "engine/ui/screen.h"
#include "engine/ui/widgets/label.h"
#include "engine/ui/widgets/recycling_list.h"
#include "playtest/script.h"
#include "support/game_test.h"

#include <sstream>

namespace ct {
namespace {

// TxtStatus doubles as the signal that the tests wait on: it goes from Ready to Arrived after a
// walk and to a greeting after Greet.
struct Sandbox : Component {
    Ref<NavAgent> Walker;
    Ref<Node> Goal;
    Ref<Node> Popup;
    Ref<RecyclingList> List;
    Ref<Label> TxtStatus;
    FIELDS(Walker, Goal, Popup, List, TxtStatus)

    void Walk()
    {
        Audio::PlaySound("ui_click");
        Walker->SetDestination(Goal->WorldPosition());
    }
    void Show(bool shown)
    {
        Popup->SetActive(shown);
        // The row text depends on the index alone, so a row node that is handed another index
        // shows nothing left over from the one before.
        if (shown)
            List->SetItems(
                500, [](Node& row, int i) { row.GetInChildren<Label>()->SetText(fmt::format("Guest {}", i)); });
    }
    void Greet(std::string name) { TxtStatus->SetText("Hello " + name); }
    HANDLERS(Walk, Show, Greet)

    void OnUpdate() override
    {
        const Vec2 place = Walker->GetNode()->WorldPosition();
        // Tested on each update, so a path that cuts through the table fails even if the walker
        // ends up in the right place.
        EXPECT_FALSE((Rect{{-2.2f, -0.6f}, {2.2f, 2}}.Contains(place))) << "walked through the table";
        // Requiring Ready makes this happen once and keeps a late arrival from overwriting a
        // greeting.
        if (Distance(place, Goal->WorldPosition()) < 0.1f && TxtStatus->Text() == "Ready")
            TxtStatus->SetText("Arrived");
    }
};

// Notes the lid's height at each Landed call, which shows both how often the clip's event fired
// and how far the movement had got.
struct SandboxPot : Component {
    Ref<Node> Lid;
    FIELDS(Lid)

    void Landed() { heightsAtEvent.push_back(Lid->Position.y); }
    HANDLERS(Landed)

    std::vector<float> heightsAtEvent;
};

REGISTER_COMPONENT(Sandbox, Component)
REGISTER_COMPONENT(SandboxPot, Component)

class SandboxTest : public testing::Test {
protected:
    // Mounts the assets here because the initialiser of `game` calls this function; the body of a
    // fixture constructor would run too late. Drawing is switched on just when CT_SHOTS is set,
    // and its value is then the folder for the pictures.
    static PlaythroughOptions Options()
    {
        Assets::Mount("tests/assets");
        const char* shots = std::getenv("CT_SHOTS");
        return {.firstScene = "Sandbox", .canDraw = shots != nullptr, .shotFolder = shots ? shots : ""};
    }

    void Play(const char* text)
    {
        std::istringstream script(text);
        RunScript(game, script);
    }

    Playthrough game{Options()};
};

TEST_F(SandboxTest, AScriptDrivesEveryPieceOfTheEngine)
{
    // The click sound is checked straight after the tap, before the following wait gives it time
    // to end.
    Play("tap BtnWalk");
    EXPECT_TRUE(Audio::IsSoundPlaying("ui_click"));
    Play(R"(wait 2
        shot walking.png
        expect-text TxtStatus Arrived
        tap BtnOpen
        tap Popup/Field
        type Ada
        expect-text TxtStatus Hello Ada
        drag Popup/List 0 1200
        expect-text Popup/List Guest 20
        shot popup.png)");
    // The popup is still open and lies over BtnWalk, so the tap has to fail instead of reaching
    // the button underneath.
    EXPECT_THAT(
        [&] { Play("tap BtnWalk"); }, testing::ThrowsMessage<PlaytestFailure>(testing::HasSubstr("is covered by")));
    Play("tap Popup/BtnClose\nexpect-gone Popup");
}

TEST_F(SandboxTest, PlayedInAnotherLanguageAScriptPassesOverTheWordsItExpectsButNotTheFigures)
{
    // Lives outside the lambda, so the count of passed-over wordings adds up across the separate
    // scripts.
    ScriptRules rules{.checksWording = false};
    const auto play = [&](const char* text) {
        std::istringstream script(text);
        RunScript(game, script, rules);
    };
    // These pass and are counted, even the two that mix digits with words. The bare figures 42 and
    // x80 below still throw, as do a missing label and a missing view, and none of those raises
    // the count.
    play("expect-text TxtStatus Prêt\nexpect-text TxtStatus 3 left\nexpect-text TxtStatus 3d 23h");
    EXPECT_EQ(rules.wordingPassedOver, 3);
    for (const char* step : {"expect-text TxtStatus 42", "expect-text TxtStatus x80", "expect-text NoSuchLabel Ready",
             "expect-view NoSuchView 1"})
        EXPECT_THROW(play(step), PlaytestFailure) << step;
    EXPECT_EQ(rules.wordingPassedOver, 3);
}

TEST_F(SandboxTest, AWalkToSomewhereOffTheFloorEndsAtItsEdge)
{
    const Ref<NavAgent> walker = Sight::Find("Walker")->Get<NavAgent>();
    // The target at x 30 is off the floor. The walker stops near x 7.5 with no distance left, so
    // what remains is measured to the point it can reach.
    walker->SetDestination({30, -6});
    game.Wait(5);
    EXPECT_EQ(walker->RemainingDistance(), 0);
    EXPECT_NEAR(walker->GetNode()->WorldPosition().x, 7.5f, 0.5f);
}

TEST_F(SandboxTest, AClipFiresItsEventOnceAndHidesItsNode)
{
    const auto pot = Templates::Instantiate("SandboxPot", nullptr)->Get<SandboxPot>();
    game.Wait(1.2);
    // A single element proves that the event fired once; the tolerance allows for a frame that
    // lands a little off the exact moment.
    EXPECT_THAT(pot->heightsAtEvent, testing::ElementsAre(testing::FloatNear(2, 0.2f)));
    EXPECT_FALSE(pot->IsActiveSelf());
}

TEST_F(SandboxTest, TweensEndExactlyAndNeverOutliveTheirNode)
{
    const Ref<Node> kept = Node::Create("kept"), lost = Node::Create("lost");
    int ended = 0;
    for (const Ref<Node>& node : {kept, lost})
        Tween::Move(node, {3, 4}, 0.5f).Delayed(0.2f).With(Ease::OutBounce).Then([&] { ++ended; });
    // The steps together must stay under 0.7 seconds, the delay plus the move, or `lost` would
    // finish before it is destroyed and `ended` would be 2. The punches of 0.4 seconds therefore
    // overlap, and the scale must still come back to exactly 1.
    for (int i = 0; i < 3; ++i) {
        Tween::Punch(kept, 0.5f, 0.4f);
        game.Step(2);
    }
    lost->Destroy();
    game.Wait(1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(kept->Position, (Vec2{3, 4}));
    EXPECT_EQ(kept->Scale, (Vec2{1, 1}));
}

TEST(SandboxInARealWindow, TakesTheMouseAndTheKeyboard)
{
    if (!std::getenv("UNDER_XVFB"))
        GTEST_SKIP() << "ctest runs this one under Xvfb";
    Assets::Mount("tests/assets");
    // The process id keeps runs at the same time out of each other's folder.
    const auto folder = std::filesystem::path(testing::TempDir()) / fmt::format("sandbox-{}", getpid());
    {
        // The inner block ends the engine first and then the machine, before their data folder is
        // removed.
        const auto machine = platform::Platform::OpenMachine({.title = "Sandbox",
            .dataDir = folder,
            .settingsFile = *Assets::PathOf("settings.ini"),
            .size = {{360, 640}}});
        Engine engine;
        Scenes::Load("Sandbox");
        // Advances the game by a thirtieth of a second for a 5 ms sleep, so it runs faster than
        // real time. The condition is asked once more at the end, so one that comes true in the
        // last frame still counts.
        const auto playUntil = [&](const std::function<bool()>& condition, int mostFrames) {
            for (int i = 0; i < mostFrames && !condition(); ++i) {
                engine.Step(1.0 / 30);
                machine->clock->Sleep(0.005);
            }
            return condition();
        };
        const auto xdotool = [&](const std::string& command) {
            // The condition is never true, so this simply plays 15 frames and lets the window
            // settle. The engine stands still while the command runs; its input is handled by the
            // frames that follow.
            playUntil([] { return false; }, 15);
            EXPECT_EQ(std::system(("xdotool search --name Sandbox " + command).c_str()), 0);
        };
        const auto click = [&](std::string_view control) {
            playUntil([] { return false; }, 15);
            // Sight answers in the scene's units, while xdotool wants pixels within the window.
            const Vec2 at = Screen::ToPixels() * Sight::RectOf(*Sight::Find(control)).Center();
            xdotool(fmt::format(
                "windowfocus mousemove --window %1 {:.0f} {:.0f} sleep 0.1 click --window 0 1", at.x, at.y));
        };
        const auto says = [&](std::string text) {
            return playUntil([&] { return Sight::TextOf(*Sight::Find("TxtStatus")) == text; }, 600);
        };

        click("BtnWalk");
        EXPECT_TRUE(playUntil([] { return Audio::IsSoundPlaying("ui_click"); }, 100));
        EXPECT_TRUE(says("Arrived"));
        click("BtnOpen");
        // Has to be an ASSERT, because click dereferences the node it finds.
        ASSERT_TRUE(playUntil([] { return Sight::Find("Field") != nullptr; }, 600));
        click("Field");
        xdotool("type --window 0 Ada");
        EXPECT_TRUE(says("Hello Ada"));

        // A slow drag up the list, so that its later rows come round.
        const Vec2 list = Screen::ToPixels() * Sight::RectOf(*Sight::Find("Popup/List")).Center();
        // Six moves of 30 pixels lead from 90 below the centre to 90 above it, so the list is
        // pulled up by 180.
        std::string drag = fmt::format("mousemove --window %1 {:.0f} {:.0f} mousedown 1", list.x, list.y + 90);
        for (int step = 1; step <= 6; ++step)
            drag += fmt::format(" sleep 0.05 mousemove --window %1 {:.0f} {:.0f}", list.x, list.y + 90 - step * 30);
        xdotool(drag + " sleep 0.1 mouseup 1");
        EXPECT_TRUE(playUntil(
            [] {
                const std::string rows = Sight::TextOf(*Sight::Find("Popup/List"));
                // No other row's text contains "Guest 0", since no other index begins with a zero,
                // so this means the first row has left.
                return !Contains(rows, "Guest 0") && Contains(rows, "Guest 12");
            },
            300))
            << Sight::TextOf(*Sight::Find("Popup/List"));
        if (const char* shots = std::getenv("CT_SHOTS")) {
            engine.Draw();
            machine->renderer->SavePng(std::filesystem::path(shots) / "window.png");
        }
    }
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace ct
