/*
 * Finds the node under a point on the screen. HitTest asks the shown canvases from front to back
 * and then the world; both ways lead through HitFromTop into HitIn, which turns the point into the
 * units of each node on its way down. TapTargetAt climbs from the node that was hit to the one
 * that takes the press.
 */
#include "engine/ui/input/hit_test.h"

#include "engine/scene/node_tree.h"
#include "engine/ui/canvas.h"
#include "engine/ui/group.h"
#include "engine/ui/input/pointer.h"
#include "engine/ui/layout/box.h"
#include "engine/ui/screen.h"

namespace ct {
namespace {

bool IsSwitchedOff(const Node& node, bool Group::* switchOf)
{
    const Ref<Group> group = node.Get<Group>();
    // A node without a group, or with a disabled one, switches nothing off.
    return group && group->IsEnabled() && !(*group.*switchOf);
}

bool IsOnAllTheWayUp(const Node& node, bool Group::* switchOf)
{
    return !IsSwitchedOff(node, switchOf) && (!node.Parent() || IsOnAllTheWayUp(*node.Parent(), switchOf));
}

bool Catches(Box& box, Vec2 point)
{
    for (const auto& component : box.GetNode()->Components()) {
        const auto* target = dynamic_cast<PointerTarget*>(component.get());
        if (target && component->IsEnabled() && target->Catches(box.LocalRect(), point))
            return true;
    }
    return box.Blocks && box.LocalRect().Contains(point);
}

/// `point` is in the units of the node's parent.
Node* HitIn(Node& node, Vec2 point)
{
    // A scale of zero has to be caught here, because the transform could not be inverted below.
    if (node.Scale.x == 0 || node.Scale.y == 0 || IsSwitchedOff(node, &Group::BlocksInput))
        return nullptr;
    point = node.LocalTransform().Inverse() * point;
    Box* const box = Box::Of(node);
    if (box && box->Clip && !box->LocalRect().Contains(point))
        return nullptr;
    // The last child is asked first, and the node itself only after all its children.
    for (auto child = node.Children().rbegin(); child != node.Children().rend(); ++child) {
        // Inner canvases are left out, since HitTest gives each its own turn; that also frees them
        // from the clip of this box.
        if (Node* hit = (*child)->IsActiveSelf() && !(*child)->Get<Canvas>() ? HitIn(**child, point) : nullptr)
            return hit;
    }
    return box && Catches(*box, point) ? &node : nullptr;
}

Node* HitFromTop(Node& top, Vec2 worldPoint)
{
    // HitIn looks only at groups from `top` downwards, so those above it are checked here.
    if (!IsOnAllTheWayUp(top, &Group::BlocksInput))
        return nullptr;
    return HitIn(top, top.Parent() ? top.Parent()->WorldTransform().Inverse() * worldPoint : worldPoint);
}

/// Where controls overlap in the world, the one whose middle is nearest wins, so that each can be reached.
Node* HitInWorld(Vec2 point)
{
    Node* nearest = nullptr;
    // HitIn returns only nodes that have a box, so the box can be used unchecked.
    const auto distance = [point](Node* node) { return Distance(Box::Of(*node)->ScreenRect().Center(), point); };
    const auto search = [&](const auto& self, const std::vector<Node*>& nodes) -> void {
        for (Node* node : nodes) {
            if (!node->IsActiveSelf())
                continue;
            // Nodes without a box are searched for boxes below them; from the first box on, HitIn
            // takes over. At equal distance the later hit wins.
            if (!Box::Of(*node))
                self(self, node->Children());
            else if (Node* hit = node->Get<Canvas>() ? nullptr : HitFromTop(*node, Screen::ToWorld(point)))
                nearest = !nearest || distance(hit) <= distance(nearest) ? hit : nearest;
        }
    };
    search(search, NodeTree::Roots());
    return nearest;
}

} // namespace

Ref<Node> HitTest(Vec2 point)
{
    if (!Screen::Area().Contains(point))
        return nullptr;
    const std::vector<Canvas*> canvases = Canvas::Shown();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (Node* hit = HitFromTop(*(*canvas)->GetNode(), point))
            return hit;
    }
    return HitInWorld(point);
}

Ref<Node> TapTargetAt(Vec2 point)
{
    for (Ref<Node> node = HitTest(point); node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            // The nearest enabled press target decides: if it is doomed or not interactable, the
            // tap is lost and does not pass to one further up.
            if (dynamic_cast<PressTarget*>(component.get()) && component->IsEnabled())
                return IsInteractable(*node) && !node->IsDoomed() ? node : nullptr;
        }
        // A blocking box without a press target of its own ends the climb, so a tap on it does not
        // reach its parents.
        if (const Box* box = Box::Of(*node); box && box->Blocks)
            break;
    }
    return nullptr;
}

bool IsInteractable(const Node& node)
{
    return IsOnAllTheWayUp(node, &Group::Interactable);
}

} // namespace ct
