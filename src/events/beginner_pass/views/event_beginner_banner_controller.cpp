#include "events/beginner_pass/views/event_beginner_banner_controller.h"

#include "engine/templates/component_type.h"

namespace ct {

REGISTER_COMPONENT(EventBeginnerBannerController, Component)

} // namespace ct
