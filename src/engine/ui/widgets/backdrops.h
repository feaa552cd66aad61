#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/graphic.h"
#include "engine/ui/input/pointer.h"
#include "engine/ui/layout/box.h"

#include <functional>

namespace ct {

class Canvas;

/// Covers its box in its tint and stops taps, except over the box `Hole`.
class HoleDimmer : public Graphic, public PointerTarget {
public:
    OptionalRef<Box> Hole; ///< While there is none, or it is hidden, all is covered.
    float Radius = 32; ///< Of the hole's corners.
    FIELDS(Hole, Radius)

    bool Catches(const Rect& box, Vec2 point) const override;
    void Draw(DrawList& list, const Affine& world, Color tint) override;

private:
    Rect HoleRect() const;
};

/// A blurred still of everything below its canvas, taken when it is shown. Its box should cover the screen.
class FrozenBlur : public Graphic {
public:
    /// Takes the picture again when the next frame is drawn.
    void Refresh() { isStale = true; }
    /// Whether any that shows has yet to take its picture.
    static bool IsAnyWaiting();

    void Draw(DrawList& list, const Affine& world, Color tint) override;

    /// For the painter: takes the pictures that the blurs of that canvas are waiting for.
    static void CaptureFor(
        const Canvas& canvas, platform::Renderer& renderer, DrawList& list, const std::function<void()>& drawBelow);

private:
    void OnEnabled() override;
    void OnDisabled() override;

    std::unique_ptr<platform::Texture> picture;
    bool isStale = true;
};

} // namespace ct
