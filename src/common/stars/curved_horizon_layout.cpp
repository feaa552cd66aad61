/*
 * Spreads the active children evenly over an arc, in child order; hidden ones leave no gap, so
 * Refresh has to run again after one is shown or hidden.
 */
#include "common/stars/curved_horizon_layout.h"

#include "engine/templates/component_type.h"

#include <numbers>

namespace ct {

REGISTER_COMPONENT(CurvedHorizonLayout, Component)

void CurvedHorizonLayout::Refresh()
{
    std::vector<Node*> shown = GetNode()->Children();
    std::erase_if(shown, [](const Node* child) { return !child->IsActiveSelf(); });
    const float step = (AnglePerItem + Spacing) * (IsClockwise ? 1 : -1);
    // Starts half the span before the middle: three children 16 degrees apart around -90 stand at
    // -106, -90 and -74.
    float degrees = CurveRotation - step * static_cast<float>(std::ssize(shown) - 1) / 2;
    for (Node* child : shown) {
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        child->Position = Vec2{std::cos(radians), std::sin(radians)} * Radius;
        degrees += step;
    }
}

} // namespace ct
