#pragma once

#include "engine/ui/widgets/button.h"
#include "framework/payload.h"
#include "framework/views/view_types.h"

namespace ct {

/// A screen, popup, dialog or overlay: the component on the root of a <view>. See docs/screens.md.
class BaseView : public Component {
public:
    /// The template's name, unless the template gives another.
    std::string ViewName;
    /// The back key reaches OnBackKey only while this is shown and enabled. Otherwise the view swallows the key.
    OptionalRef<Button> BackKeyButton;
    /// False lets the back key pass to whatever lies below.
    bool TakesBackKey = true;
    FIELDS(ViewName, BackKeyButton, TakesBackKey)

    /// Both are set before any hook runs.
    VIEW_LAYER ViewLayer = VIEW_LAYER::BASE;
    std::string PrefabPath;

    virtual void OnUIEvent(std::string_view /*viewName*/, std::string_view /*message*/, const Payload& /*eventData*/) {
    }
    virtual void OnBackKey();

    /// Runs one of this view's actions in assets/flow/.
    void Action(const std::string& actionName);
    void BasicAction(BASIC_ACTION_TYPE basicActionType);
    /// BasicAction(CLOSE): closes the top view of this layer, which need not be this one.
    void Close() { BasicAction(BASIC_ACTION_TYPE::CLOSE); }
    /// Closes this very view, wherever it lies in its layer.
    void CloseSelf();
    HANDLERS(Action, BasicAction, Close, CloseSelf, OnBackKey)

    void SendEvent(std::string_view viewName, std::string_view message, Payload eventData = {});
};

} // namespace ct
