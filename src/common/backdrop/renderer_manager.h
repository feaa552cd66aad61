#pragma once

#include "engine/render/graphic.h"

#include <map>
#include <span>

namespace ct {

/// Stops drawing the restaurant while popups cover it. What is out of the camera's view the engine leaves out itself.
class RendererManager : public Component, public SingleInstance<RendererManager> {
public:
    /// Pictures, tile maps and all else that draws. From now on their being enabled is this manager's business.
    void RegisterRenderers(std::span<const Ref<Graphic>> renderers);
    /// Draws the restaurant for a few frames even behind popups.
    void RequestActiveAllRenderer();

private:
    static constexpr int32_t kLingerFrames = 5;

    void OnCreated() override { BecomeInstance(); }
    void OnLateUpdate() override;
    void SwitchAll(bool shown);

    std::map<int64_t, Ref<Graphic>> rendererList; // by instance id
    int32_t countViewLayerPopup = 0;
    int32_t framesLeftShown = 0;
    bool isShown = true;
};

} // namespace ct
