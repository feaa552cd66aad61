#pragma once

namespace ct {

/// Leads the player through the tutorial's steps.
class TutorialManager {
public:
    bool TutorialShowing = false; // PENDING
};

} // namespace ct
