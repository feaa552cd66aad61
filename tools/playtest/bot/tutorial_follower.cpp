/*
 * Plays the tutorial by looking for the move the current step allows and making it, until the step
 * changes. FindMove only describes a move as a function, so WaitForMove can ask for it again and
 * again without touching the game, and FinishStep then runs a fresh one. The Follow functions
 * string steps together and differ in where they stop. A step that offers nothing, or does not
 * change after its moves, ends in a PlaytestFailure through Stuck.
 */
#include "playtest/bot/tutorial_follower.h"

#include "core/game_data.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_storage.h"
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

// Empty if the control is absent and also if it is there but out of reach.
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

// An empty function means there is nothing to do yet. Places are fixed when the move is found, so
// it should be run at once.
std::function<void()> TutorialFollower::FindMove()
{
    if (Step() == EnumTutorialStep::OutsideConfirmName_InputField && PlaceOf("PopupGiveName/Name"))
        return [this] { NameTheRestaurant(); };
    // During this step only a merge counts; the tutorial's own buttons are not tried even if no
    // pair is found.
    if (Step() == EnumTutorialStep::ServeVisitorGraft_Drag)
        return FindMerge();
    for (const std::string_view control : {"Tutorial/BtnVirtual", "Tutorial/BtnContinue"}) {
        if (const std::optional<Vec2> place = PlaceOf(control))
            return [this, place] { game.TapAt(*place); };
    }
    return nullptr;
}

std::function<void()> TutorialFollower::FindMerge()
{
    if (GameData::Storage().CheckDoneStepTutorialMerge())
        return nullptr;
    const std::vector<std::string>& pieces = MainGame::UserResourceManager().GetStorage().Inventory;
    const auto placeOf
        = [&](auto piece) { return PlaceOf(fmt::format("Storage/Slot{}/Piece", piece - pieces.begin())); };
    for (auto piece = pieces.begin(); piece != pieces.end(); ++piece) {
        const auto twin = std::find(piece + 1, pieces.end(), *piece);
        // Empty slots equal one another and would otherwise pass for a pair.
        if (piece->empty() || twin == pieces.end())
            continue;
        // Both pieces must be reachable; if one is covered, the search goes on with the next pair.
        if (const auto from = placeOf(piece), to = placeOf(twin); from && to)
            return [this, from, to] { game.DragBetween(*from, *to); };
    }
    return nullptr;
}

void TutorialFollower::NameTheRestaurant()
{
    game.Tap("PopupGiveName/Name");
    // Clears what the field holds, up to 24 characters, so the new name is not added to an old
    // one.
    for (int letter = 0; letter < 24; ++letter)
        game.PressKey(platform::Key::Backspace);
    game.Type(std::string(kRestaurantName));
    game.Tap("PopupGiveName/BtnDecide");
}

void TutorialFollower::WaitForMove()
{
    const EnumTutorialStep step = Step();
    // A step that moves on by itself also ends the wait, so FinishStep checks the step again
    // afterwards.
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
        // The wait or the beforeMove hook may have changed the step or the screen, so the move is
        // looked up anew and skipped if the step is over.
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
    // Each round waits up to 120 seconds for a lesson to show. The wanted step is left unfinished
    // on return, which is what FollowThrough adds.
    while (game.WaitUntil([] { return MainGame::Tutorial().TutorialShowing; }, kSecondsBetweenChains)) {
        if (Step() == step)
            return;
        FinishStep();
    }
    // Fits into the sentence in Stuck: "the tutorial never came to X; it is at Y".
    Stuck(fmt::format("never came to {}; it is", ToString(step)));
}

void TutorialFollower::FollowThrough(EnumTutorialStep step)
{
    FollowTo(step);
    FinishStep();
}

} // namespace ct
