#pragma once

#include "engine/reflect/enum.h"

namespace ct {

/// A rig's clip belongs to the member of the same name.
ENUM(EnumAnim, Unknown, Idle, CleanUp, Oder, Startle, Walk, WalkAround, DishWashing, CarryFood, Cashier, Cook, Welcome,
    Sitting, Playing, Eating, Angry, Sitting_Back, Eating_Back, Cook_Back, DishWashing_Back, Tired, Total);

} // namespace ct
