/*
 * Registers the tables of stages, what leaving them costs and gives, and a city's resources and
 * multipliers.
 */
#include "config/world_map_tables.h"

#include "config/table/register_table.h"

namespace ct {

REGISTER_TABLE(WorldMapConfig);
REGISTER_TABLE(WorldMapConditionLevelUpConfig);
REGISTER_TABLE(WorldMapRewardLevelUpConfig);
REGISTER_TABLE(WorldMapDefaultResourceConfigs);
REGISTER_TABLE(WorldMapResourceConfig);
REGISTER_TABLE(WorldMapResourceMultiplier);

} // namespace ct
