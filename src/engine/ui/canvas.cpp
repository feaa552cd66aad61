/*
 * Keeps a list of the enabled canvases and works out which lies in front. A canvas's order adds up
 * its own Order and those of the canvases around it: 2 inside a canvas of 10 gives 12.
 */
#include "engine/ui/canvas.h"

#include "engine/base/run_static.h"
#include "engine/templates/component_type.h"

namespace ct {

REGISTER_COMPONENT(Canvas, Component)
REGISTER_TAG("view", Box, Canvas, Group, Image)

static RunStatic<std::vector<Canvas*>> shown;

int Canvas::SortingOrder() const
{
    const Ref<Node> parent = GetNode()->Parent();
    const Ref<Canvas> outer = parent ? parent->GetInParents<Canvas>() : nullptr;
    return Order + (outer ? outer->SortingOrder() : 0);
}

int Canvas::HighestOrder() const
{
    int highest = SortingOrder();
    for (const Canvas* other : *shown) {
        if (other->GetNode()->IsInside(GetNode()))
            highest = std::max(highest, other->SortingOrder());
    }
    return highest;
}

std::vector<Canvas*> Canvas::Shown()
{
    std::vector<Canvas*> sorted = *shown;
    // Equal orders keep their place in the list, so the position chosen in OnEnabled decides
    // between them.
    std::ranges::stable_sort(sorted, {}, &Canvas::SortingOrder);
    return sorted;
}

void Canvas::OnEnabled()
{
    // Inner canvases are enabled first, but belong in front.
    const auto isInner = [this](const Canvas* other) { return other->GetNode()->IsInside(GetNode()); };
    // Without an inner canvas the search gives the end, and this one is appended.
    shown->insert(std::ranges::find_if(*shown, isInner), this);
}

void Canvas::OnDisabled()
{
    std::erase(*shown, this);
}

} // namespace ct
