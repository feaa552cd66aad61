#pragma once

#include "data/enums/tutorial.h"

#include <functional>

namespace ct {

class Playthrough;

/// A player who does as the chef says: taps through his speeches and on whatever he highlights.
class TutorialFollower {
public:
    static constexpr std::string_view kRestaurantName = "The Tipsy Olive";

    explicit TutorialFollower(Playthrough& game)
        : game(game)
    {
    }

    /// Called before each move, when the step is ready for it.
    std::function<void(EnumTutorialStep)> beforeMove;

    /// Unknown while none is showing.
    static EnumTutorialStep Step();

    /// Finishes the step that is showing. Fails if it offers no way on.
    void FinishStep();
    /// Finishes steps until none is showing; false if none was. Call it before any other move.
    bool Follow();
    /// Finishes steps, and waits for more, until that one is showing.
    void FollowTo(EnumTutorialStep step);
    void FollowThrough(EnumTutorialStep step);
    /// Until there is something to tap, type or drag.
    void WaitForMove();
    /// Lets the chef's remark appear, and takes a picture named after the step.
    void TakeShot();

private:
    std::function<void()> FindMove();
    void NameTheRestaurant();
    std::function<void()> FindMerge();

    Playthrough& game;
};

} // namespace ct
