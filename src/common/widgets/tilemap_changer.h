#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace ct {

class Tilemap;

/// The tile of one look.
struct TitleData {
    int32_t ID = 0;
    Sprite Tile;
    FIELDS(ID, Tile)
};

/// One tile of a map, and what it becomes in each look.
struct TilePair {
    Sprite CurTile;
    std::vector<TitleData> TileDataList;
    FIELDS(CurTile, TileDataList)
};

/// Swaps the tiles of a tile map between numbered looks.
class TilemapChanger : public Component {
public:
    Ref<ct::Tilemap> Tilemap;
    std::vector<TilePair> TilePairList;
    FIELDS(Tilemap, TilePairList)

    /// Stops at the first pair that has no such look.
    void ChangeTile(int32_t id);
};

} // namespace ct
