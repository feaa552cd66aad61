#pragma once

#include <functional>

namespace ct {

/// Leads the player through the tutorial's steps.
class TutorialManager {
public:
    bool TutorialShowing = false; // PENDING

    void Initiation() { } // PENDING
    bool IsCompleteMainTutorial() const { return true; } // PENDING
    void AddFinishCallbackAction(std::function<void()>) { } // PENDING
};

} // namespace ct
