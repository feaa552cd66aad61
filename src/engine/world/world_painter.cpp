/*
 * Gathers what is to be drawn from the node trees into one flat list, sorts it by rank and draws
 * it. The walk hands transform, tint and rank down from parent to child. A node's first graphic
 * fixes a rank that its later graphics and its children share, and the stable sort then keeps them
 * in tree order. Without an active camera nothing is drawn.
 */
#include "engine/world/world_painter.h"

#include "engine/render/bounds.h"
#include "engine/scene/node_tree.h"
#include "engine/templates/component_type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/box.h"
#include "engine/ui/painter.h"
#include "engine/ui/screen.h"
#include "engine/world/camera.h"

#include <algorithm>

namespace ct {

REGISTER_COMPONENT(SortGroup, Component)
REGISTER_TAG("sorted", SortGroup)
REGISTER_COMPONENT(Bounds, Component)

void WorldPainter::Draw(DrawList& list)
{
    if (!Camera::Instance || !Camera::Instance->IsActiveAndEnabled())
        return;
    items.clear();
    groups = 0;
    list.SetView(Screen::ToPixels() * Screen::WorldView());
    // The walk below tests bounds against this list, so it is set after the view and before the
    // first node.
    seen = &list;
    for (const Node* root : NodeTree::Roots())
        Collect(*root, {}, {}, {});
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.rank < b.rank; });

    for (const Item& item : items) {
        if (item.box)
            DrawTree(list, *item.box, item.world, item.tint);
        else
            Guarded(item.graphic, [&] { item.graphic->Draw(list, item.world, item.tint); });
    }
}

WorldPainter::Rank WorldPainter::NewRank(SortingLayer layer, int order, float footY)
{
    // In these two layers a greater foot y is drawn earlier: feet at 2 and 5 give depths -2 and
    // -5, so the one at 5 lies behind. Elsewhere depth is 0, and the group number leaves ties in
    // the order of the walk.
    const bool isByFoot = layer == SortingLayer::Things || layer == SortingLayer::Overlay;
    return {layer, order, isByFoot ? -footY : 0, groups++};
}

bool WorldPainter::IsInSight(const Node& node, const Affine& world) const
{
    return std::ranges::all_of(node.Components(), [&](const auto& component) {
        const Bounds* bounds = PaintRolesOf(*component).bounds;
        return !bounds || !bounds->IsEnabled() || seen->Sees(bounds->Rect, world);
    });
}

void WorldPainter::Collect(const Node& node, const Affine& parentWorld, Color tint, Rank rank)
{
    if (!node.IsActiveSelf())
        return;
    const bool isBox = Box::Of(node);
    const NodePaintRoles roles = PaintRolesOf(node);
    if (isBox && roles.hasCanvas)
        return;
    Look look{parentWorld * node.LocalTransform(), tint};
    // Bounds out of sight drop the whole subtree, not just this node.
    if (roles.hasBounds && !IsInSight(node, look.world))
        return;
    if (roles.hasSortGroup) {
        for (const auto& component : node.Components()) {
            // This replaces a rank from above, so a nested group is sorted on its own and not
            // within the outer one.
            if (const SortGroup* group = PaintRolesOf(*component).sortGroup)
                rank = NewRank(group->Layer, group->Order, look.world.origin.y + group->Foot);
        }
    }
    const auto ownRank = [&] { return rank.group >= 0 ? rank : NewRank(SortingLayer::Things, 0, look.world.origin.y); };
    if (isBox) {
        // The box goes in with its parent's transform, not its own, and as one item: its children
        // are not walked here.
        items.push_back({ownRank(), nullptr, &node, parentWorld, tint});
        return;
    }

    if (roles.hasGraphic || roles.hasRestyler) {
        for (const auto& component : node.Components()) {
            if (!component->IsEnabled())
                continue;
            const PaintRoles own = PaintRolesOf(*component);
            if (own.graphic)
                items.push_back({rank = ownRank(), own.graphic, nullptr, look.world, look.tint * own.graphic->Tint});
            else if (own.restyler)
                own.restyler->Restyle(look);
        }
    }
    for (const Node* child : node.Children())
        Collect(*child, look.world, look.tint, rank);
}

} // namespace ct
