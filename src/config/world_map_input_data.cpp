/*
 * Builds the list of per-city overrides from the live WorldMapConfig, which must be loaded before
 * the call.
 */
#include "config/world_map_input_data.h"

#include "config/world_map_tables.h"
#include "data/icon_resources.h"
#include "engine/assets/assets.h"
#include "framework/sheets/table_loader.h"

namespace ct {

std::vector<WorldMapInputData> LoadWorldMapInputDataList()
{
    std::vector<WorldMapInputData> cities;
    // Stages can share a MapName. Going through the group's keys instead of the rows loads a
    // city's folder once.
    for (const std::string_view city : WorldMapConfig::Instance->Group_MapName.Keys()) {
        const std::string icons = fmt::format("icons/cities/{}.xml", city);
        cities.push_back({std::string(city), Tables::LoadFolder(fmt::format("tables/cities/{}/", city)),
            Assets::Has(icons) ? IconResourceAddIn::FromAsset(icons) : nullptr});
    }
    return cities;
}

} // namespace ct
