#pragma once

#include "framework/base_config.h"

#include <vector>

namespace ct {

/// What a city lays over the base tables while it is played.
struct WorldMapInputData {
    std::string WorldMapName;
    std::vector<BaseConfigPtr> StartScenceOverrideConfigList;
};

/// One entry for each city of the live WorldMapConfig, with the sheets of tables/cities/<city>/.
std::vector<WorldMapInputData> LoadWorldMapInputDataList();

} // namespace ct
