/*
 * Repaints a tile map by swapping, pair by pair, the tile last put down for the one listed under
 * the requested number.
 */
#include "common/widgets/tilemap_changer.h"

#include "engine/templates/component_type.h"
#include "engine/world/tilemap.h"
#include "platform/log.h"

namespace ct {

REGISTER_COMPONENT(TilemapChanger, Component)

void TilemapChanger::ChangeTile(int32_t id)
{
    for (TilePair& pair : TilePairList) {
        const auto look = std::ranges::find(pair.TileDataList, id, &TitleData::ID);
        if (look == pair.TileDataList.end()) {
            // Pairs handled before this one keep their new tile.
            Log::Info("[ChangeTile]: Not exist ID: {0} in this.TileDataList: {1}", id, GetNode()->Name);
            return;
        }
        // CurTile follows only a successful replace, since the next change searches the map for
        // it.
        if (Tilemap->Replace(pair.CurTile, look->Tile))
            pair.CurTile = look->Tile;
    }
}

} // namespace ct
