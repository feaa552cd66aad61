/*
 * Turns sprites, solids, textures and text into clipped polygons in target pixels and hands them
 * to the batcher. What is added gets a Shape with all that its quads share, then passes AddQuad,
 * which colours the corners and cuts partial fills, and Emit, which maps to pixels and clips.
 * Begin sets the view and clip that the later calls read, SetView may replace the view, and Submit
 * sends the batches out. Shapes have y up while pixels and uv have y down, which accounts for the
 * flips along the way.
 */
#include "engine/render/draw_list.h"

#include "engine/render/atlases.h"
#include "engine/render/batcher.h"
#include "engine/render/text_block.h"
#include "engine/render/text_cache.h"

#include <numbers>

namespace ct {
namespace {

/// Where `point` lies in `rect`, from 0 to 1.
Vec2 Fraction(const Rect& rect, Vec2 point)
{
    return {(point.x - rect.min.x) / rect.Width(), (point.y - rect.min.y) / rect.Height()};
}

// `to` may have its min above its max, in which case the result is mirrored too; AddPart relies on
// this. Otherwise 2 to 4 within 0 to 8 becomes 20 to 40 within 0 to 80.
Rect Remap(const Rect& part, const Rect& from, const Rect& to)
{
    return {to.min + Fraction(from, part.min) * to.Size(), to.min + Fraction(from, part.max) * to.Size()};
}

/// Borders shrink together when they do not fit, and follow the other axis when only one is sliced,
/// so that round corners stay round.
float BorderScale(const Edges& slices, Vec2 frame, Vec2 target)
{
    const Vec2 borders = slices.Total();
    // With 20 at the left and right only, a frame 50 high and a target 25 high, the scale is 0.5
    // and each border is drawn 10 wide.
    float scale = borders.y == 0 ? target.y / frame.y : borders.x == 0 ? target.x / frame.x : 1;
    if (borders.x > 0)
        scale = std::min(scale, target.x / borders.x);
    if (borders.y > 0)
        scale = std::min(scale, target.y / borders.y);
    return scale;
}

} // namespace

/// What all the quads of one call share.
struct DrawList::Shape {
    platform::DrawState state;
    Rect rect;
    Affine toPixels;
    // Held by reference, so a shape must not outlive the paint it was made from.
    const Paint& paint;
    Rect uv; ///< Of the whole picture.
};

DrawList::DrawList()
    : batcher(std::make_unique<Batcher>())
{
}

DrawList::~DrawList() = default;

void DrawList::Begin(platform::PixelSize size)
{
    targetSize = {static_cast<float>(size.width), static_cast<float>(size.height)};
    // Until SetView is called a unit is a pixel, with the origin at the bottom left: in a target
    // 600 high, y 0 lands on pixel 600 and y 600 on 0.
    view = {{1, 0}, {0, -1}, {0, targetSize.y}};
    clip = {{}, targetSize};
    batcher->Begin(targetSize);
    TexturePages::Shared().NextFrame();
}

void DrawList::Submit(platform::Renderer& renderer)
{
    batcher->Submit(renderer);
}

void DrawList::Add(Sprite sprite, const Affine& world, Color tint)
{
    if (!sprite || tint.a <= 0 || !Sees(sprite.Entry()->drawn, world))
        return;
    const AtlasEntry& entry = *sprite.Entry();
    const Paint paint{tint};
    const Shape shape = ShapeOf(entry, {1, 1}, entry.frame, world, paint);
    AddQuad(shape, entry.drawn, shape.uv);
}

void DrawList::Add(Sprite sprite, const Rect& rect, const Affine& world, const Paint& paint)
{
    if (!sprite || !Sees(rect, world) || rect.IsEmpty())
        return;
    const AtlasEntry& entry = *sprite.Entry();
    if (!sprite.IsSliced()) {
        const Vec2 stretch{rect.Width() / entry.frame.Width(), rect.Height() / entry.frame.Height()};
        return AddPart(ShapeOf(entry, stretch, rect, world, paint), entry, entry.frame, rect);
    }

    const float scale = BorderScale(entry.slices, entry.frame.Size(), rect.Size());
    const Shape shape = ShapeOf(entry, {scale, scale}, rect, world, paint);
    const Rect middle = entry.slices.Inside(entry.frame);
    const std::array from{entry.frame.min, middle.min, middle.max, entry.frame.max};
    // With a frame from 0 to 100, borders of 20 and a target from 0 to 300 at scale 1, the cuts at
    // 20 and 80 move to 20 and 280, so only the middle stretches.
    const std::array to{
        rect.min, rect.min + entry.slices.Least() * scale, rect.max - entry.slices.Greatest() * scale, rect.max};
    for (size_t y = 0; y < 3; ++y) {
        for (size_t x = 0; x < 3; ++x) {
            const auto cell = [&](auto& at) { return Rect{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}; };
            AddPart(shape, entry, cell(from), cell(to));
        }
    }
}

void DrawList::AddTiled(Sprite sprite, const Rect& rect, const Affine& world, const Paint& paint)
{
    const Rect frame = sprite.Frame();
    // The clip is taken back into the sprite's units, so that only tiles that can show are laid.
    const Rect seen = rect.Intersection((view * world).Inverse() * clip);
    if (frame.IsEmpty() || seen.IsEmpty())
        return;
    const Shape shape = ShapeOf(*sprite.Entry(), {1, 1}, rect, world, paint);
    const Vec2 size = frame.Size();
    // Tiles are counted from the rectangle's own corner, so the pattern stays put when the clip
    // changes: with the left at 0, tiles 50 wide seen from 120 start at 100.
    const float firstLeft = rect.min.x + std::floor((seen.min.x - rect.min.x) / size.x) * size.x;
    const float firstTop = rect.max.y - std::floor((rect.max.y - seen.max.y) / size.y) * size.y;
    for (float top = firstTop; top > seen.min.y; top -= size.y) {
        for (float left = firstLeft; left < seen.max.x; left += size.x) {
            const Rect tile{{left, top - size.y}, {left + size.x, top}};
            const Rect part = tile.Intersection(rect);
            AddPart(shape, *sprite.Entry(), Remap(part, tile, frame), part);
        }
    }
}

void DrawList::AddSolid(const Rect& rect, const Affine& world, const Paint& paint)
{
    const Patch& white = TexturePages::Shared().White();
    if (!rect.IsEmpty())
        AddQuad(ShapeOf(white.texture, rect, world, paint), rect, white.uv);
}

void DrawList::AddTexture(const platform::Texture& texture, const Rect& rect, const Affine& world, const Paint& paint)
{
    AddQuad(ShapeOf(&texture, rect, world, paint), rect, {{0, 0}, {1, 1}});
}

void DrawList::AddText(TextBlock& text, Vec2 topLeft, const Affine& world, Color tint)
{
    const Vec2 size = text.Metrics().size;
    const Rect box = Rect::FromSize({topLeft.x, topLeft.y - size.y}, size);
    if (text.Text().empty() || tint.a <= 0 || !Sees(box.Grown(text.Style().outlineWidth), world))
        return;
    const Paint paint{tint};
    Shape shape = ShapeOf(nullptr, box, world, paint);
    const float scale = std::max(shape.toPixels.xAxis.Length(), shape.toPixels.yAxis.Length());
    const PaintedText& painted = text.Painted(scale, CanvasScale(targetSize));
    if (!painted.texture)
        return;
    shape.state.texture = painted.texture;
    // The painted area counts y down from the top left, so its ends swap: -2 to 30 becomes 30
    // below to 2 above.
    const Rect area{topLeft + Vec2{painted.area.min.x, -painted.area.max.y},
        topLeft + Vec2{painted.area.max.x, -painted.area.min.y}};
    if (painted.IsAt(scale)) {
        // Texels that land exactly on pixels are what keeps text crisp.
        const Vec2 corner = shape.toPixels * area.min;
        shape.toPixels.origin += Vec2{std::round(corner.x), std::round(corner.y)} - corner;
    }
    AddQuad(shape, area, painted.uv);
}

DrawList::Shape DrawList::ShapeOf(
    const platform::Texture* texture, const Rect& rect, const Affine& world, const Paint& paint) const
{
    // Only normal blending gives way to grey; a shape with another blend keeps it inside a drained
    // scope.
    const bool drained = grey && paint.blend == platform::Blend::Normal;
    return {{texture, drained ? platform::Blend::Grey : paint.blend}, rect, view * world, paint};
}

DrawList::Shape DrawList::ShapeOf(
    const AtlasEntry& entry, Vec2 stretch, const Rect& rect, const Affine& world, const Paint& paint) const
{
    Shape shape = ShapeOf(nullptr, rect, world, paint);
    // The axis stretched most decides the level, so that neither runs short of texels.
    const Patch& patch = Atlases::PatchOf(
        entry, std::max(shape.toPixels.xAxis.Length() * stretch.x, shape.toPixels.yAxis.Length() * stretch.y));
    shape.state.texture = patch.texture;
    shape.uv = patch.uv;
    return shape;
}

/// Stretches `source`, a part of the picture's frame, over `target`.
void DrawList::AddPart(const Shape& shape, const AtlasEntry& entry, const Rect& source, const Rect& target)
{
    const Rect drawn = source.Intersection(entry.drawn);
    if (drawn.IsEmpty() || target.IsEmpty())
        return;
    const auto flipped = [](const Rect& it) { return Rect{{it.min.x, it.max.y}, {it.max.x, it.min.y}}; };
    // Flipping uv lines its bottom up with the bottom of `drawn`, and flipping back restores min
    // and max: the top quarter of a picture with uv y from 0.2 to 0.4 gets 0.2 to 0.25.
    AddQuad(shape, Remap(drawn, source, target), flipped(Remap(drawn, entry.drawn, flipped(shape.uv))));
}

void DrawList::AddQuad(const Shape& shape, const Rect& rect, const Rect& uv)
{
    const Paint& paint = shape.paint;
    if (!shape.state.texture || paint.fillAmount <= 0 || (paint.tint.a <= 0 && !paint.gradientTo))
        return;
    Polygon polygon(rect, uv, paint.tint);
    if (paint.gradientTo) {
        for (Polygon::Corner& corner : polygon) {
            // Measured across the whole shape, not this quad, so the nine parts of a sliced
            // picture share one gradient.
            const Vec2 at = Fraction(shape.rect, corner.position);
            corner.color = Lerp(paint.tint, *paint.gradientTo, paint.gradientAcross ? at.x : 1 - at.y);
        }
    }
    if (paint.fillAmount < 1)
        AddFilled(shape, polygon);
    else
        Emit(shape, polygon);
}

void DrawList::AddFilled(const Shape& shape, Polygon& polygon)
{
    const Rect& rect = shape.rect;
    const float amount = shape.paint.fillAmount;
    switch (shape.paint.fillDirection) {
    // These four cuts look at one axis of the point only: at 0.25 of a rectangle from 0 to 200,
    // Right keeps x up to 50.
    case FillDirection::Right: polygon.Cut(Lerp(rect.min, rect.max, amount), {-1, 0}); break;
    case FillDirection::Left: polygon.Cut(Lerp(rect.max, rect.min, amount), {1, 0}); break;
    case FillDirection::Up: polygon.Cut(Lerp(rect.min, rect.max, amount), {0, -1}); break;
    case FillDirection::Down: polygon.Cut(Lerp(rect.max, rect.min, amount), {0, 1}); break;
    case FillDirection::Clockwise:
    case FillDirection::CounterClockwise:
        // More than half a turn is not convex, so the first half then goes out by itself.
        float side = shape.paint.fillDirection == FillDirection::Clockwise ? 1 : -1;
        const float angle = amount * 2 * std::numbers::pi_v<float>;
        // At right angles to the hand, on the side already swept: a quarter turn clockwise gives
        // {0, 1}, which keeps the upper part of the right half. It is worked out before `side`
        // flips, as the sweep's direction stays the same.
        const Vec2 behindHand{-side * std::cos(angle), std::sin(angle)};
        if (amount > 0.5f) {
            Polygon firstHalf = polygon;
            firstHalf.Cut(rect.Center(), {side, 0});
            Emit(shape, firstHalf);
            side = -side;
        }
        polygon.Cut(rect.Center(), {side, 0});
        polygon.Cut(rect.Center(), behindHand);
    }
    Emit(shape, polygon);
}

void DrawList::Emit(const Shape& shape, Polygon& polygon)
{
    for (Polygon::Corner& corner : polygon)
        corner.position = shape.toPixels * corner.position;
    const Rect bounds = polygon.Bounds();
    const Rect seen = bounds.Intersection(clip);
    if (polygon.count < 3 || !(seen.Width() > 0 && seen.Height() > 0))
        return;
    if (seen != bounds)
        polygon.CutTo(clip);
    batcher->Add(polygon, seen, shape.state);
}

DrawList::Scope::Scope(DrawList& list)
    : list(list)
    , outerClip(list.clip)
    , outerGrey(list.grey)
{
}

DrawList::Scope::~Scope()
{
    list.clip = outerClip;
    list.grey = outerGrey;
}

void DrawList::Scope::Clip(const Rect& rect, const Affine& world)
{
    // Kept in pixels, so a later SetView does not move it, and intersected, so nested scopes can
    // only narrow it.
    list.clip = list.clip.Intersection(list.view * world * rect);
}

} // namespace ct
