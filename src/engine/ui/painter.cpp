/*
 * Draws a frame from back to front: the world, then the shown canvases, walking the node tree of
 * each depth first. Before that final pass, blurs waiting for a picture get one of what lies below
 * their canvas, so the same walk can run several times a frame. What a component is to the drawing
 * is found by casting once and then read from a byte kept on it; a node keeps the bytes of its
 * components combined. A canvas nested in another is left out of the outer walk and drawn in its
 * own turn, with the transform and tint of its ancestors.
 */
#include "engine/ui/painter.h"

#include "engine/base/fault.h"
#include "engine/render/bounds.h"
#include "engine/render/sort_group.h"
#include "engine/ui/canvas.h"
#include "engine/ui/group.h"
#include "engine/ui/layout/box.h"
#include "engine/ui/screen.h"
#include "engine/ui/widgets/backdrops.h"
#include "platform/platform.h"

#include <algorithm>

namespace ct {
namespace {

constexpr Color kBackground = Color::FromRgba(0x2E1622FF);

// kKnown tells a byte that has been worked out from one still at 0. Without it a component with no
// role would be cast again on every call. A Button gets 1 | 4 = 5, an Image 1 | 2 = 3, and a node
// holding just these two gets 7.
enum RoleBit : uint8_t { kKnown = 1, kGraphic = 2, kRestyler = 4, kCanvas = 8, kSortGroup = 16, kBounds = 32 };

uint8_t RoleBitsOf(const Component& component)
{
    uint8_t& bits = component.PaintRoleBits();
    if (!bits) {
        auto* mutableComponent = const_cast<Component*>(&component);
        bits = kKnown;
        if (dynamic_cast<Graphic*>(mutableComponent))
            bits |= kGraphic;
        if (dynamic_cast<Restyler*>(mutableComponent))
            bits |= kRestyler;
        if (dynamic_cast<Canvas*>(mutableComponent))
            bits |= kCanvas;
        if (dynamic_cast<SortGroup*>(mutableComponent))
            bits |= kSortGroup;
        if (dynamic_cast<Bounds*>(mutableComponent))
            bits |= kBounds;
    }
    return bits;
}

void Restyle(const Node& node, Look& look)
{
    if (!PaintRolesOf(node).hasRestyler)
        return;
    // Restylers change the same look in component order, so a later one builds on an earlier one.
    // The bits don't tell whether a component is enabled, so that is asked each time.
    for (const auto& component : node.Components()) {
        if (Restyler* restyler = PaintRolesOf(*component).restyler; restyler && component->IsEnabled())
            restyler->Restyle(look);
    }
}

// A nested canvas is not drawn inside its parent's DrawTree, so the tint it would have been handed
// there is gathered by walking up instead. Only the tint is taken from the look.
Color InheritedTint(const Node* node)
{
    Look look;
    for (; node; node = node->Parent())
        Restyle(*node, look);
    return look.tint;
}

} // namespace

PaintRoles PaintRolesOf(const Component& component)
{
    const uint8_t bits = RoleBitsOf(component);
    auto* mutableComponent = const_cast<Component*>(&component);
    // Graphics, sorting groups and bounds are components by single inheritance, so they need no cast; the few restylers
    // cross over.
    return {
        .graphic = bits & kGraphic ? static_cast<Graphic*>(mutableComponent) : nullptr,
        .restyler = bits & kRestyler ? dynamic_cast<Restyler*>(mutableComponent) : nullptr,
        .sortGroup = bits & kSortGroup ? static_cast<const SortGroup*>(&component) : nullptr,
        .bounds = bits & kBounds ? static_cast<const Bounds*>(&component) : nullptr,
        .isCanvas = (bits & kCanvas) != 0,
    };
}

NodePaintRoles PaintRolesOf(const Node& node)
{
    uint8_t& bits = node.PaintRoleBits();
    if (!bits) {
        bits = kKnown;
        for (const auto& component : node.Components())
            bits |= RoleBitsOf(*component);
    }
    return {
        .hasGraphic = (bits & kGraphic) != 0,
        .hasRestyler = (bits & kRestyler) != 0,
        .hasSortGroup = (bits & kSortGroup) != 0,
        .hasBounds = (bits & kBounds) != 0,
        .hasCanvas = (bits & kCanvas) != 0,
    };
}

void DrawTree(DrawList& list, const Node& node, const Affine& parentWorld, Color tint)
{
    Look look{parentWorld * node.LocalTransform(), tint};
    Restyle(node, look);
    // A tint faded to nothing ends the walk for the whole branch, children included.
    if (look.tint.a <= 0)
        return;
    DrawList::Scope scope(list);
    if (look.grey)
        scope.DrainColor();
    if (PaintRolesOf(node).hasGraphic) {
        for (const auto& component : node.Components()) {
            if (Graphic* graphic = PaintRolesOf(*component).graphic; graphic && graphic->IsEnabled())
                Guarded(graphic, [&] { graphic->Draw(list, look.world, look.tint * graphic->Tint); });
        }
    }
    // Clipping starts after the node's own graphics, so it holds for the children alone. It comes
    // before the shift, so the clip stays put while the children move.
    if (Box* box = Box::Of(node); box && box->Clip)
        scope.Clip(box->LocalRect(), look.world);
    look.world.origin = look.world * look.childShift;
    for (const Node* child : node.Children()) {
        if (child->IsActiveSelf() && !PaintRolesOf(*child).hasCanvas)
            DrawTree(list, *child, look.world, look.tint);
    }
}

void Painter::Draw(platform::Renderer& renderer, const World& drawWorld)
{
    renderer.BeginFrame(kBackground);
    for (const Canvas* canvas : Canvas::Shown()) {
        // Canvases come in drawing order, so a capture for a higher one already shows the blurs of
        // those below. The draw list can be shared because each pass begins and submits it before
        // the next one starts.
        FrozenBlur::CaptureFor(*canvas, renderer, list, [&] {
            renderer.Clear(kBackground);
            DrawUpTo(canvas, renderer, drawWorld);
        });
    }
    DrawUpTo(nullptr, renderer, drawWorld);
}

void Painter::DrawUpTo(const Canvas* end, platform::Renderer& renderer, const World& drawWorld)
{
    list.Begin(platform::Current().window->Size());
    if (drawWorld)
        drawWorld(list);
    list.SetView(Screen::ToPixels());
    for (const Canvas* canvas : Canvas::Shown()) {
        // A null `end` matches no canvas, so all of them are drawn.
        if (canvas == end)
            break;
        const Ref<Node> parent = canvas->GetNode()->Parent();
        DrawTree(list, *canvas->GetNode(), parent ? parent->WorldTransform() : Affine{}, InheritedTint(parent));
    }
    list.Submit(renderer);
}

} // namespace ct
