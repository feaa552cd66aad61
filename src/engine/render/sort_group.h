#pragma once

#include "engine/reflect/enum.h"
#include "engine/scene/component.h"

namespace ct {

/// Back to front. Things and Overlay are sorted by where their feet are; the others keep the order of the tree.
ENUM(SortingLayer, Ground, Floor, Rugs, Walls, Things, Effects, Overlay);

/// <sorted layer="rugs">: all that is drawn in and below its node stays together, in the order of the tree, until
/// another such group. A graphic in no group, with all below it, is one of the Things.
class SortGroup : public Component {
public:
    SortingLayer Layer = SortingLayer::Things;
    int Order = 0; ///< Counts before the feet do.
    float Foot = 0; ///< How far above the node it counts as standing.
    FIELDS(Layer, Order, Foot)
};

} // namespace ct
