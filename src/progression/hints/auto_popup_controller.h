#pragma once

#include "engine/scene/component.h"

namespace ct {

/// Shows queued popups once the screen is free.
class AutoPopupController : public Component, public SingleInstance<AutoPopupController> {
public:
    void ShowPopupLogin7Days(bool) { } // PENDING
    void CheckAndShowPopupViewName(std::string_view /*viewName*/, bool /*removeDuplicate*/) { } // PENDING
};

} // namespace ct
