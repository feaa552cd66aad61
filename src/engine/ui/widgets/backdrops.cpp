/*
 * Two backdrops that set a canvas off from what lies behind it. The dimmer builds its cover from
 * solid rectangles around a hole and lets taps through that same hole. The blur joins a list of
 * shown blurs when enabled and is stale until the painter calls CaptureFor, which draws the scene
 * below into a texture, blurs it by resampling and keeps the result. Until then it draws nothing.
 */
#include "engine/ui/widgets/backdrops.h"

#include "engine/base/run_static.h"
#include "engine/templates/component_type.h"
#include "engine/ui/canvas.h"
#include "platform/platform.h"

namespace ct {

REGISTER_COMPONENT(HoleDimmer, Graphic)
REGISTER_COMPONENT(FrozenBlur, Graphic)
REGISTER_TAG("hole-dimmer", Box, HoleDimmer)
REGISTER_TAG("blur", Box, FrozenBlur)

namespace {

constexpr int kCornerSteps = 16;

RunStatic<std::vector<FrozenBlur*>> shownBlurs;

std::unique_ptr<platform::Texture> Resampled(
    const platform::Texture& source, platform::PixelSize size, platform::Renderer& renderer, DrawList& list)
{
    std::unique_ptr<platform::Texture> result = renderer.CreateTarget(size);
    renderer.SetTarget(result.get());
    list.Begin(size);
    // The new target is not cleared first; Replace overwrites its pixels, alpha included, instead
    // of blending with them.
    list.AddTexture(source, {{}, list.TargetSize()}, {}, {.blend = platform::Blend::Replace});
    list.Submit(renderer);
    renderer.SetTarget(nullptr);
    return result;
}

/// Halving averages, and doubling again smooths the blocks away.
std::unique_ptr<platform::Texture> Blurred(
    std::unique_ptr<platform::Texture> picture, platform::Renderer& renderer, DrawList& list)
{
    constexpr int kCoarsestHeight = 160;
    std::vector<platform::PixelSize> sizes{picture->Size()};
    // A height of 1920 goes 960, 480, 240, 120 and then back up to 240 and 480. Rounding up keeps
    // a side of 1 from becoming 0. A picture no taller than the limit is returned as it came.
    while (sizes.back().height > kCoarsestHeight)
        sizes.push_back({(sizes.back().width + 1) / 2, (sizes.back().height + 1) / 2});
    if (const size_t count = sizes.size(); count > 2)
        sizes.insert(sizes.end(), {sizes[count - 2], sizes[count - 3]});
    for (size_t step = 1; step < sizes.size(); ++step)
        picture = Resampled(*picture, sizes[step], renderer, list);
    return picture;
}

} // namespace

Rect HoleDimmer::HoleRect() const
{
    if (!Hole || !Hole->IsActiveInHierarchy())
        return {};
    const Rect onScreen = Hole->ScreenRect();
    const Ref<Box> box = Get<Box>();
    // The hole may sit anywhere in the tree, so it is brought over through screen points. It is
    // cut to this box, so the cover around it never reaches outside.
    const Rect hole = Rect{box->FromScreen(onScreen.min), box->FromScreen(onScreen.max)}.Intersection(box->LocalRect());
    return hole.IsEmpty() ? Rect{} : hole;
}

bool HoleDimmer::Catches(const Rect& box, Vec2 point) const
{
    const Rect hole = HoleRect();
    return box.Contains(point) && (hole.IsEmpty() || !hole.Contains(point));
}

void HoleDimmer::Draw(DrawList& list, const Affine& world, Color tint)
{
    const Rect all = Get<Box>()->LocalRect(), hole = HoleRect();
    const auto cover = [&](Rect rect) { list.AddSolid(rect, world, {tint}); };
    const auto coverSides = [&](float bottom, float top, float inset) {
        cover({{all.min.x, bottom}, {hole.min.x + inset, top}});
        cover({{hole.max.x - inset, bottom}, {all.max.x, top}});
    };
    // A hole that fills the box leaves nothing dimmed, not even at its rounded corners.
    if (hole == all)
        return;
    cover({all.min, {all.max.x, hole.min.y}});
    cover({{all.min.x, hole.max.y}, all.max});
    // No more than half the hole, or opposite corners would overlap. The pieces below meet without
    // overlapping, so a translucent tint is equally dark throughout.
    const float radius = std::min({Radius, hole.Width() / 2, hole.Height() / 2});
    coverSides(hole.min.y + radius, hole.max.y - radius, 0);
    const auto depthAt = [radius](int step) { return radius * static_cast<float>(step) / kCornerSteps; };
    for (int step = 0; step < kCornerSteps; ++step) {
        // Each strip is as wide as the circle leaves at the strip's middle. With radius 32 a strip
        // is 2 high: the first has rise 31 and inset 32 - sqrt(63), about 24; the last has rise 1
        // and an inset near 0.
        const float near = depthAt(step), far = depthAt(step + 1), rise = radius - (near + far) / 2;
        const float inset = radius - std::sqrt(radius * radius - rise * rise);
        coverSides(hole.min.y + near, hole.min.y + far, inset);
        coverSides(hole.max.y - far, hole.max.y - near, inset);
    }
}

bool FrozenBlur::IsAnyWaiting()
{
    return std::ranges::any_of(*shownBlurs, &FrozenBlur::isStale);
}

void FrozenBlur::OnEnabled()
{
    shownBlurs->push_back(this);
    Refresh();
}

void FrozenBlur::OnDisabled()
{
    std::erase(*shownBlurs, this);
    picture.reset();
}

void FrozenBlur::Draw(DrawList& list, const Affine& world, Color tint)
{
    if (picture)
        list.AddTexture(*picture, Get<Box>()->LocalRect(), world, {tint});
}

void FrozenBlur::CaptureFor(
    const Canvas& canvas, platform::Renderer& renderer, DrawList& list, const std::function<void()>& drawBelow)
{
    for (FrozenBlur* blur : *shownBlurs) {
        if (!blur->isStale || blur->GetNode()->GetInParents<Canvas>() != &canvas)
            continue;
        // Cleared before drawing, so a Refresh that comes during the capture still counts for the
        // next frame.
        blur->isStale = false;
        std::unique_ptr<platform::Texture> sharp = renderer.CreateTarget(platform::Current().window->Size());
        renderer.SetTarget(sharp.get());
        drawBelow();
        renderer.SetTarget(nullptr);
        blur->picture = Blurred(std::move(sharp), renderer, list);
    }
}

} // namespace ct
