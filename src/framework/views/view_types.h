/*
 * Names the view layers, lowest first, and the actions on them.
 */
#pragma once

#include "engine/reflect/enum.h"

namespace ct {

ENUM(VIEW_LAYER, BASE, CORE, MAIN, POPUP, HINT, TUTORIAL, WAITING);
ENUM(VIEW_ACTION_TYPE, Change, Push, Pop, GoBackHistory, ClearAllView);
ENUM(BASIC_ACTION_TYPE, CLOSE, BACK);

} // namespace ct
