#pragma once

#include "engine/scene/node.h"

namespace ct {

/// Art is drawn in pixels of the canvas; this many make one unit of the world.
constexpr float kPixelsPerUnit = 60;

/// From a picture's pixels to the node's own units: those of the world, unless it is inside a box.
Affine PixelsToUnits(const Node& node);

} // namespace ct
