#pragma once

#include "engine/scene/node.h"

namespace ct {

class Playthrough;

/// The chef has begun a lesson in the middle of an errand.
struct Interrupted { };

/// How the bot gets about the screens and the restaurant. What it cannot reach is a PlaytestFailure.
class Hands {
public:
    explicit Hands(Playthrough& game)
        : game(game)
    {
    }

    Playthrough& game;

    void Tap(std::string_view control);
    /// For tabs that only some cities have.
    void TapIfShown(std::string_view control);
    /// Taps the button and lets the view that it opens come to rest.
    void Open(std::string_view button, std::string_view view);
    /// Also finds a row that a recycling list has not made yet.
    void ScrollTo(std::string_view list, std::string_view control);
    /// Drags the restaurant until the thing is in reach. False if it went away meanwhile, or stayed covered.
    bool TapInRestaurant(Ref<Node> thing);
    /// Takes what the popups give for nothing, and closes them all.
    void ClosePopups();
};

} // namespace ct
