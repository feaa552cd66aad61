/*
 * Three enumerations for the player's profile, declared with ENUM so that values and names convert
 * both ways.
 */
#pragma once

#include "engine/reflect/enum.h"

namespace ct {

ENUM(AvatarNameCode, Default01, Default02, Dragon, BeachParty, Halloween, Xmas24, LunarNewYear25);

ENUM(FrameNameCode, Default01, Default02, Halloween, Xmas24, LunarNewYear25);

ENUM(CacheToSyncToServer, UserProfile);

} // namespace ct
