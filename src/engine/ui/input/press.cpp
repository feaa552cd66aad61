/*
 * Climbs from the node that was hit to the nearest one whose components take the press, drag, drop
 * or wheel. Begin picks the node to press; the first Move that counts as a drag gives it up and
 * seeks a taker for the drag; End and Cancel close what is still open.
 */
#include "engine/ui/input/press.h"

#include "engine/base/fault.h"
#include "engine/scene/component.h"
#include "engine/ui/input/hit_test.h"

namespace ct {
namespace {

/// Asks the node's enabled components of that kind, and tells whether any said yes.
template <class Target>
bool Ask(Ref<Node> node, const std::function<bool(Target&)>& question)
{
    bool answer = false;
    // The node and the count are looked at again on each pass, as a handler may change them. Every
    // fitting component is asked, even after a yes.
    for (size_t i = 0; node && i < node->Components().size(); ++i) {
        Component* const component = node->Components()[i].get();
        if (auto* target = dynamic_cast<Target*>(component); target && component->IsEnabled())
            Guarded(component, [&] { answer |= question(*target); });
    }
    return answer;
}

template <class Target>
bool Tell(Ref<Node> node, void (Target::*notice)(const Pointer&), const Pointer& pointer)
{
    return Ask<Target>(node, [&](Target& target) {
        (target.*notice)(pointer);
        return true;
    });
}

/// The nearest node, from this one up, that says yes.
Ref<Node> Bubble(Ref<Node> node, const std::function<bool(Ref<Node>)>& question)
{
    if (!node || !node->IsActiveInHierarchy() || !IsInteractable(*node))
        return nullptr;
    while (node && !question(node))
        node = node ? node->Parent() : nullptr;
    return node;
}

Ref<Node> FindDragTarget(Ref<Node> from, const std::function<bool(DragTarget&)>& question)
{
    return Bubble(from, [&](Ref<Node> node) { return Ask(node, question); });
}

} // namespace

void Press::Begin(Ref<Node> hitNode, const Pointer& pointer)
{
    hit = hitNode;
    // A touch that halts a gliding list presses nothing, so no OnPointerDown and no tap follow.
    if (!FindDragTarget(hit, &DragTarget::StopMoving))
        pressed = TapTargetAt(pointer.Position);
    Tell(pressed, &PressTarget::OnPointerDown, pointer);
}

void Press::Move(Pointer& pointer)
{
    if (!pointer.IsDragging)
        return;
    Release(pointer);
    if (!pointer.Dragged) {
        // If nobody takes the drag, the hit node is kept and the next move asks again.
        pointer.Dragged = FindDragTarget(hit, [&](DragTarget& target) { return target.TakesDrag(pointer); });
        if (Tell(pointer.Dragged, &DragTarget::OnBeginDrag, pointer))
            hit = nullptr; // if that node goes, the drag does not pass to another
    }
    Tell(pointer.Dragged, &DragTarget::OnDrag, pointer);
}

void Press::End(const Pointer& pointer)
{
    // Worked out first, because Cancel empties the pressed node. The tapped control hears
    // OnPointerUp before OnTap.
    const Ref<Node> tapped = pressed && TapTargetAt(pointer.Position).Get() == pressed.Get() ? pressed : nullptr;
    if (pointer.Dragged)
        Bubble(HitTest(pointer.Position), [&](Ref<Node> node) { return Tell(node, &DropTarget::OnDrop, pointer); });
    Cancel(pointer);
    Tell(tapped, &PressTarget::OnTap, pointer);
}

void Press::Cancel(const Pointer& pointer)
{
    Release(pointer);
    Tell(pointer.Dragged, &DragTarget::OnEndDrag, pointer);
}

void Press::Release(const Pointer& pointer)
{
    // Emptied as it is read, so OnPointerUp comes once although each move of a drag calls Release.
    Tell(std::exchange(pressed, nullptr), &PressTarget::OnPointerUp, pointer);
}

void TurnWheel(Ref<Node> node, Vec2 notches)
{
    FindDragTarget(node, [&](DragTarget& target) { return target.OnWheel(notches); });
}

} // namespace ct
