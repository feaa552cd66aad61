/*
 * Registers the six facility tables: models, dining areas, levels, bonuses, rating multipliers and
 * kinds open by stage.
 */
#include "config/facility_tables.h"

#include "config/table/register_table.h"

namespace ct {

REGISTER_TABLE(FacilityConfigs);
REGISTER_TABLE(FacilityGroupViewConfigs);
REGISTER_TABLE(FacilityLevelConfigs);
REGISTER_TABLE(FacilityProperties);
REGISTER_TABLE(FacilityRatingMultiplierConfigs);
REGISTER_TABLE(FacilityTypeInWorldMapConfigs);

} // namespace ct
