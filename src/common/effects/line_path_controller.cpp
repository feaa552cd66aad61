/*
 * Sets the fill of LinePath in each late update from the height of AirPlane, measured in the
 * line's own box.
 */
#include "common/effects/line_path_controller.h"

#include "engine/templates/component_type.h"
#include "engine/ui/layout/box.h"

namespace ct {

REGISTER_COMPONENT(LinePathController, Component)

void LinePathController::OnLateUpdate()
{
    const Ref<Box> box = LinePath->Get<Box>();
    const Rect line = box->LocalRect();
    const float reached = box->FromScreen(AirPlane->WorldPosition()).y - line.min.y;
    LinePath->FillAmount = line.Height() > 0 ? std::clamp(reached / line.Height(), 0.0f, 1.0f) : 0;
}

} // namespace ct
