#pragma once

#include "engine/ui/widgets/button.h"

namespace ct {

/// The beginner pass's banner on the restaurant's display.
class EventBeginnerBannerController : public Component {
public:
    Ref<Button> BtnEvent;
    FIELDS(BtnEvent)

    void RefreshUI() { } // PENDING
};

} // namespace ct
