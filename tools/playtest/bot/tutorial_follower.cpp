#include "playtest/bot/tutorial_follower.h"

#include "core/main_game.h"
#include "playtest/playthrough.h"
#include "playtest/sight.h"
#include "progression/tutorial/tutorial_manager.h"

#include <fmt/format.h>

namespace ct {
namespace {

/// Cooking and eating lie between the lessons of the first service.
constexpr double kSecondsBetweenChains = 120;
constexpr double kSecondsToAppear = 1.2;
constexpr int kMostMovesAStep = 20;

[[noreturn]] void Stuck(std::string_view why)
{
    throw PlaytestFailure(fmt::format(
        "the tutorial {} at {}; on the screen: {}", why, MainGame::Tutorial().TutorialStep, Sight::Summary()));
}

std::optional<Vec2> PlaceOf(std::string_view path)
{
    const Ref<Node> control = Sight::Find(path);
    return control ? Sight::ReachablePlace(*control) : std::nullopt;
}

} // namespace

EnumTutorialStep TutorialFollower::Step()
{
    return MainGame::Tutorial().CurrentStep();
}

std::function<void()> TutorialFollower::FindMove()
{
    if (Step() == EnumTutorialStep::OutsideConfirmName_InputField && PlaceOf("PopupGiveName/Name"))
        return [this] { NameTheRestaurant(); };
    for (const std::string_view control : {"Tutorial/BtnVirtual", "Tutorial/BtnContinue"}) {
        if (const std::optional<Vec2> place = PlaceOf(control))
            return [this, place] { game.TapAt(*place); };
    }
    return nullptr;
}

void TutorialFollower::NameTheRestaurant()
{
    game.Tap("PopupGiveName/Name");
    for (int letter = 0; letter < 24; ++letter)
        game.PressKey(platform::Key::Backspace);
    game.Type(std::string(kRestaurantName));
    game.Tap("PopupGiveName/BtnDecide");
}

void TutorialFollower::WaitForMove()
{
    const EnumTutorialStep step = Step();
    if (!game.WaitUntil([&] { return Step() != step || FindMove(); }))
        Stuck("offers nothing to do");
}

void TutorialFollower::TakeShot()
{
    game.Wait(kSecondsToAppear);
    game.Shot(fmt::format("tutorial-{:02}-{}.png", static_cast<int>(Step()), ToString(Step())));
}

void TutorialFollower::FinishStep()
{
    const EnumTutorialStep step = Step();
    for (int moves = 0; Step() == step; ++moves) {
        if (moves == kMostMovesAStep)
            Stuck("does not go on");
        WaitForMove();
        if (beforeMove && Step() == step)
            beforeMove(step);
        if (const auto move = Step() == step ? FindMove() : nullptr)
            move();
    }
}

bool TutorialFollower::Follow()
{
    const bool wasShowing = MainGame::Tutorial().TutorialShowing;
    while (MainGame::Tutorial().TutorialShowing)
        FinishStep();
    return wasShowing;
}

void TutorialFollower::FollowTo(EnumTutorialStep step)
{
    while (game.WaitUntil([] { return MainGame::Tutorial().TutorialShowing; }, kSecondsBetweenChains)) {
        if (Step() == step)
            return;
        FinishStep();
    }
    Stuck(fmt::format("never came to {}; it is", ToString(step)));
}

void TutorialFollower::FollowThrough(EnumTutorialStep step)
{
    FollowTo(step);
    FinishStep();
}

} // namespace ct
