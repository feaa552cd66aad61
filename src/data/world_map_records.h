#pragma once

#include "data/restaurant_records.h"

namespace ct {

/// One city.
struct WorldMapDataDetail : Record<WorldMapDataDetail> {
    std::string MapName;
    std::string StageName;
    Masked<bool> IsAlreadyInitFirstTimeResource;
    ct::UserResource UserResource;
    FIELDS(MapName, StageName, IsAlreadyInitFirstTimeResource, UserResource)
};

struct WorldMapDataMain : Record<WorldMapDataMain> {
    std::string CurrentMapName;
    std::string CurrentStageName;
    RecordMap<WorldMapDataDetail> WorldMapDataDetailDict; ///< By map name.
    Masked<bool> ConvertedToWorldMap; ///< The first city has been made as a copy of the main restaurant.
    Masked<bool> WasTutorialFocused;
    MaskedMap<bool> ClaimedRewards; ///< By map and stage, such as "NewYork_Stage1".
    FIELDS(CurrentMapName, CurrentStageName, WorldMapDataDetailDict, ConvertedToWorldMap, WasTutorialFocused,
        ClaimedRewards)
};

} // namespace ct
