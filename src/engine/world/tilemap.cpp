/*
 * Covers a main rectangle and then each patch with a repeated tile, so that patches are added
 * after it in their listed order; areas out of sight or without a sprite are skipped.
 */
#include "engine/world/tilemap.h"

#include "engine/render/draw_list.h"
#include "engine/templates/component_type.h"
#include "engine/world/world_units.h"

namespace ct {

REGISTER_COMPONENT(Tilemap, Graphic)
REGISTER_TAG("tilemap", Tilemap)

bool Tilemap::Replace(Sprite old, Sprite replacement)
{
    const auto swap = [&](Sprite& laid) { return laid == old && (laid = replacement, true); };
    bool found = swap(tile);
    // With `|=` the swap still runs on the remaining patches after a match; `||` would stop at the
    // first.
    for (Patch& patch : patches)
        found |= swap(patch.Tile);
    return found;
}

void Tilemap::Draw(DrawList& list, const Affine& world, Color tint)
{
    const Affine pixels = PixelsToUnits(*GetNode());
    const auto lay = [&](Sprite sprite, const Rect& area) {
        if (sprite && list.Sees(area, world))
            list.AddTiled(sprite, pixels.Inverse() * area, world * pixels, {tint});
    };
    lay(tile, rect);
    for (const Patch& patch : patches)
        lay(patch.Tile, patch.Area);
}

} // namespace ct
