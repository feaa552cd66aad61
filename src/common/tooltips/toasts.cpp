/*
 * Ends a toast: the registered callback is moved out and run at most once, then the node is
 * destroyed.
 */
#include "common/tooltips/toasts.h"

#include "engine/templates/component_type.h"

namespace ct {

REGISTER_COMPONENT(ToolTipToast, Component)
REGISTER_COMPONENT(ToolTipMessage, ToolTipToast)
REGISTER_COMPONENT(ToolTipResource, ToolTipToast)

void ToolTipToast::DestroyThisObj()
{
    if (const auto callback = std::exchange(action, {}))
        callback(*GetNode());
    GetNode()->Destroy();
}

} // namespace ct
