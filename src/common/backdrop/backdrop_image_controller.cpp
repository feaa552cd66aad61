/*
 * Keeps a stack of the names of views with a blurred backdrop and renders again behind the newest
 * one after each push or pop. AutoRefreshBackdropImage pushes when enabled and pops when disabled.
 * Refresh then waits a frame, asks RendererManager to draw the restaurant, and only after that has
 * ViewManager render behind the top view.
 */
#include "common/backdrop/backdrop_image_controller.h"

#include "common/backdrop/renderer_manager.h"
#include "engine/templates/component_type.h"
#include "engine/ui/widgets/backdrops.h"
#include "framework/views/view_manager.h"

namespace ct {

REGISTER_COMPONENT(BackdropImageController, Component)
REGISTER_COMPONENT(AutoRefreshBackdropImage, Component)

void BackdropImageController::OnCreated()
{
    if (BecomeInstance())
        GetNode()->KeepAcrossScenes();
}

void BackdropImageController::PushBackdropView(const BaseView* baseView, FrozenBlur* backdropImage)
{
    if (!Instance || !Instance->IsActiveInHierarchy() || !baseView || !backdropImage)
        return;
    Instance->stackBackdrop.push_back(baseView->ViewName);
    Instance->StopAllRoutines();
    Instance->StartRoutine(Instance->Refresh());
}

void BackdropImageController::PopBackdropView()
{
    if (!Instance || !Instance->IsActiveInHierarchy())
        return;
    // A push may have been ignored for want of an active controller, and its pop still comes, so
    // the stack can be empty here.
    if (!Instance->stackBackdrop.empty())
        Instance->stackBackdrop.pop_back();
    Instance->StartRoutine(Instance->Refresh());
}

Routine BackdropImageController::Refresh()
{
    co_await NextFrame();
    if (RendererManager::Instance)
        RendererManager::Instance->RequestActiveAllRenderer();
    if (!stackBackdrop.empty())
        ViewManager::RenderInCameraBehindView(stackBackdrop.back(), true);
}

void AutoRefreshBackdropImage::OnEnabled()
{
    BackdropImageController::PushBackdropView(GetNode()->GetInParents<BaseView>(), Get<FrozenBlur>());
}

} // namespace ct
