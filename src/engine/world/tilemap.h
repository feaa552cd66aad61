#pragma once

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace ct {

/// <tilemap tile="world/floor-tile" rect="0 0 18 12"/>: rectangles of the world, each covered with one tile from its
/// top left. More of them are given as <Patches Tile="..." Area="..."/>.
class Tilemap : public Graphic {
public:
    /// Lays `tile` wherever `old` lies, and tells whether that was anywhere.
    bool Replace(Sprite old, Sprite tile);
    void Draw(DrawList& list, const Affine& world, Color tint) override;

private:
    struct Patch {
        Sprite Tile;
        Rect Area;
        FIELDS(Tile, Area)
    };

    Sprite tile;
    Rect rect;
    std::vector<Patch> patches;
    FIELDS(tile, rect, patches)
};

} // namespace ct
