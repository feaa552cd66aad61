#include "screens/hud/event_banner_position_controller.h"

#include "engine/templates/component_type.h"

namespace ct {

REGISTER_COMPONENT(EventBannerPositionController, Component)

} // namespace ct
