/*
 * Registers Graphic as a component type that builds on Component.
 */
#include "engine/render/graphic.h"

#include "engine/templates/component_type.h"

namespace ct {

REGISTER_COMPONENT(Graphic, Component)

} // namespace ct
