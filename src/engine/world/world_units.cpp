/*
 * Climbs from the node through its ancestors: inside a box the scale stays 1, elsewhere 120 pixels
 * become 2 units.
 */
#include "engine/world/world_units.h"

#include "engine/ui/layout/box.h"

namespace ct {

Affine PixelsToUnits(const Node& node)
{
    for (const Node* above = &node; above; above = above->Parent()) {
        if (Box::Of(*above))
            return {};
    }
    return Affine::From({}, 0, {1 / kPixelsPerUnit, 1 / kPixelsPerUnit});
}

} // namespace ct
