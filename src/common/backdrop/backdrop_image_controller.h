#pragma once

#include "engine/scene/component.h"

namespace ct {

class BaseView;
class FrozenBlur;

/// Has the blurred backdrop of the popup on top taken afresh whenever a popup comes or goes.
class BackdropImageController : public Component, public SingleInstance<BackdropImageController> {
public:
    /// Both do nothing without an active controller.
    static void PushBackdropView(const BaseView* baseView, FrozenBlur* backdropImage);
    static void PopBackdropView();

private:
    void OnCreated() override;
    Routine Refresh();

    std::vector<std::string> stackBackdrop; // view names, newest last
};

/// Goes on the <blur> of a view.
class AutoRefreshBackdropImage : public Component {
    void OnEnabled() override;
    void OnDisabled() override { BackdropImageController::PopBackdropView(); }
};

} // namespace ct
