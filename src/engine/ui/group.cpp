/*
 * Applies alpha and grey on top of what the look already carries, replacing neither.
 */
#include "engine/ui/group.h"

#include "engine/templates/component_type.h"

namespace ct {

REGISTER_COMPONENT(Group, Component)
REGISTER_TAG("group", Box, Group, Image)

void Group::Restyle(Look& look)
{
    look.tint.a *= std::clamp(Alpha, 0.0f, 1.0f);
    look.grey |= Grey;
}

} // namespace ct
