#pragma once

#include "engine/reflect/enum.h"
#include "engine/render/sprite.h"
#include "platform/renderer.h"

#include <memory>
#include <optional>

namespace ct {

class Batcher;
class TextBlock;
struct Polygon;

/// The canvas that all art and every screen is designed for.
constexpr Vec2 kDesignSize{1080, 1920};

/// Pixels to a canvas unit, so that the whole design fits a target of that size.
constexpr float CanvasScale(Vec2 pixels)
{
    return std::min(pixels.x / kDesignSize.x, pixels.y / kDesignSize.y);
}

/// The way in which a partly filled picture grows. The round ones start at twelve o'clock.
ENUM(FillDirection, Right, Left, Up, Down, Clockwise, CounterClockwise);

struct Paint {
    Color tint;
    platform::Blend blend = platform::Blend::Normal;
    std::optional<Color> gradientTo; ///< The tint at the bottom; `tint` is then the one at the top.
    bool gradientAcross = false; ///< From left to right instead.
    float fillAmount = 1;
    FillDirection fillDirection = FillDirection::Right;
};

/// Collects what one frame shows, back to front, and sends it out in as few draw calls as it can.
/// Each shape is given in its own units, y up, with the map from those to the units of the current view.
class DrawList {
public:
    DrawList();
    ~DrawList();

    void Begin(platform::PixelSize targetSize);
    /// Draws, into the renderer's current target, what was added since `Begin` or the last `Submit`.
    void Submit(platform::Renderer& renderer);

    /// From the units of the world or the canvas to the target's pixels (y down).
    void SetView(const Affine& toPixels) { view = toPixels; }
    const Affine& View() const { return view; }
    Vec2 TargetSize() const { return targetSize; }
    /// Whether any of the rectangle would show.
    bool Sees(const Rect& rect, const Affine& world) const { return (view * world * rect).Overlaps(clip); }

    /// At its own size, with its pivot at the origin.
    void Add(Sprite sprite, const Affine& world, Color tint = {});
    /// With its frame stretched over `rect`; sliced borders keep their size.
    void Add(Sprite sprite, const Rect& rect, const Affine& world, const Paint& paint);
    /// Repeated at its own size from the top left of `rect`.
    void AddTiled(Sprite sprite, const Rect& rect, const Affine& world, const Paint& paint);
    void AddSolid(const Rect& rect, const Affine& world, const Paint& paint);
    void AddTexture(const platform::Texture& texture, const Rect& rect, const Affine& world, const Paint& paint);
    void AddText(TextBlock& text, Vec2 topLeft, const Affine& world, Color tint);

    /// Puts the clip and the greyness back as they were when it ends.
    class Scope {
    public:
        explicit Scope(DrawList& list);
        Scope(const Scope&) = delete;
        ~Scope();

        /// Nothing shows outside the upright rectangle around this one. It costs no draw call.
        void Clip(const Rect& rect, const Affine& world);
        void DrainColor() { list.grey = true; }

    private:
        DrawList& list;
        Rect outerClip;
        bool outerGrey;
    };

private:
    struct Shape;

    Shape ShapeOf(const platform::Texture* texture, const Rect& rect, const Affine& world, const Paint& paint) const;
    Shape ShapeOf(
        const AtlasEntry& entry, Vec2 stretch, const Rect& rect, const Affine& world, const Paint& paint) const;
    void AddPart(const Shape& shape, const AtlasEntry& entry, const Rect& source, const Rect& target);
    void AddQuad(const Shape& shape, const Rect& rect, const Rect& uv);
    void AddFilled(const Shape& shape, Polygon& polygon);
    void Emit(const Shape& shape, Polygon& polygon);

    std::unique_ptr<Batcher> batcher;
    Vec2 targetSize;
    Affine view;
    Rect clip;
    bool grey = false;
};

} // namespace ct
