#pragma once

#include "framework/base_config.h"

#include <vector>

namespace ct {

struct IconResourceAddIn;

/// What a city lays over the base tables while it is played.
struct WorldMapInputData {
    std::string WorldMapName;
    std::vector<BaseConfigPtr> StartScenceOverrideConfigList;
    std::shared_ptr<ct::IconResourceAddIn> IconResourceAddIn; ///< Null for a city without pictures of its own.
};

/// One entry for each city of the live WorldMapConfig, with the sheets of tables/cities/<city>/ and, if there is
/// one, icons/cities/<city>.xml.
std::vector<WorldMapInputData> LoadWorldMapInputDataList();

} // namespace ct
