/*
 * Passes a view's actions, events and back key on to ViewManager. CloseSelf instead asks the
 * controller of the view's layer to remove this view.
 */
#include "framework/views/base_view.h"

#include "engine/templates/component_type.h"
#include "framework/views/view_layer_controller.h"
#include "framework/views/view_manager.h"

namespace ct {

REGISTER_COMPONENT(BaseView, Component)

void BaseView::OnBackKey()
{
    ViewManager::ProcessBackKey(*this);
}

void BaseView::Action(const std::string& actionName)
{
    // Only the name is passed, so views with the same ViewName run the same actions.
    ViewManager::Action(ViewName, actionName);
}

void BaseView::BasicAction(BASIC_ACTION_TYPE basicActionType)
{
    ViewManager::BasicAction(basicActionType, *this);
}

void BaseView::CloseSelf()
{
    // Without a controller for the layer, nothing happens.
    if (const Ref<ViewLayerController> layer = ViewManager::GetViewLayerController(ViewLayer))
        layer->RemoveView(*this);
}

void BaseView::SendEvent(std::string_view viewName, std::string_view message, Payload eventData)
{
    ViewManager::SendEvent(viewName, message, std::move(eventData));
}

} // namespace ct
