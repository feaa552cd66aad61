#pragma once

#include "engine/ui/widgets/button.h"
#include "progression/tutorial/tutorial_steps.h"

namespace ct {

/// The row of live events' banners on a display.
class EventBannerPositionController : public Component {
public:
    void RefreshEventBanner() { } // PENDING
    bool IsNeedTutorialTrigger() const { return false; } // PENDING
    EnumCondition GetTutorialTriggerConditon() const { return EnumCondition::Unknown; } // PENDING
    Ref<Button> GetFocusEventBanner(EnumCondition) { return nullptr; } // PENDING
    void SaveFocusEventBanner(EnumCondition) { } // PENDING
};

} // namespace ct
