#pragma once

#include "framework/views/base_view.h"

namespace ct {

/// The overlay that shows the tutorial's current step.
class TutorialView : public BaseView {
public:
    void FocusToTarget(Ref<Button> /*target*/, bool /*overlay*/ = true, float /*delay*/ = 0) { } // PENDING
};

} // namespace ct
