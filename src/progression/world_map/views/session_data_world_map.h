#pragma once

#include <string>

namespace ct {

/// Handed over in POPUP_WORLDMAP_REWARD_DATA: the stage that "PopupWorldMapReward" shows.
struct SessionDataWorldMap {
    std::string RegionName;
    std::string StageName;
};

} // namespace ct
