/*
 * Switches the registered graphics off while popups are up and on again once none is left.
 * OnLateUpdate watches the popup count and runs a countdown that keeps the restaurant drawn for
 * some frames more; RequestActiveAllRenderer starts the same countdown on demand.
 */
#include "common/backdrop/renderer_manager.h"

#include "engine/templates/component_type.h"
#include "engine/ui/widgets/backdrops.h"
#include "framework/views/view_layer_controller.h"
#include "framework/views/view_manager.h"

namespace ct {

REGISTER_COMPONENT(RendererManager, Component)

void RendererManager::RegisterRenderers(std::span<const Ref<Graphic>> renderers)
{
    for (const Ref<Graphic>& renderer : renderers) {
        // SwitchAll acts only on a change, so a latecomer has to take on the present state here.
        renderer->SetEnabled(isShown);
        rendererList.emplace(renderer->InstanceId(), renderer);
    }
}

void RendererManager::RequestActiveAllRenderer()
{
    if (countViewLayerPopup > 0 && framesLeftShown == 0)
        framesLeftShown = kLingerFrames;
}

void RendererManager::OnLateUpdate()
{
    const Ref<ViewLayerController> popups = ViewManager::GetViewLayerController(VIEW_LAYER::POPUP);
    const int32_t count = popups ? popups->Count() : 0;
    // When the first popup opens, the count goes from 0 to 1 and the countdown to 5. It is lowered
    // only after SwitchAll has read it, so five frames are still drawn.
    if (std::exchange(countViewLayerPopup, count) != count && isShown)
        framesLeftShown = kLingerFrames;
    // However late a blur gets to take its picture, the restaurant must be in it.
    SwitchAll(count == 0 || framesLeftShown > 0 || FrozenBlur::IsAnyWaiting());
    framesLeftShown = std::max(framesLeftShown - 1, 0);
}

void RendererManager::SwitchAll(bool shown)
{
    if (std::exchange(isShown, shown) == shown)
        return;
    // Drops graphics that have since been destroyed, before the loop uses the references.
    std::erase_if(rendererList, [](const auto& entry) { return !entry.second; });
    for (const auto& [id, renderer] : rendererList)
        renderer->SetEnabled(shown);
}

} // namespace ct
