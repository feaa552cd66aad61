#pragma once

#include "engine/scene/routine.h"
#include "progression/tutorial/tutorial_steps.h"

#include <functional>
#include <string_view>

namespace ct {

class TutorialView;

/// Leads the player through the tutorial's steps.
class TutorialManager {
public:
    bool TutorialShowing = false; // PENDING
    /// The overlay, while it is open.
    Ref<ct::TutorialView> TutorialView;

    void Initiation() { } // PENDING
    void AddFinishCallbackAction(std::function<void()>) { } // PENDING
    Routine CoroutineInitTutorial() { co_return; } // PENDING
    void CheckTutorialTrigger(EnumCondition, std::function<void(EnumCondition)> = {}) { } // PENDING

    /// A step is complete once it has been saved.
    bool IsCompleteMainTutorial() const;
    bool IsCompleteTutorialStep(EnumTutorialStep step) const;
    bool IsCompleteTutorialStepString(std::string_view step) const;
};

} // namespace ct
