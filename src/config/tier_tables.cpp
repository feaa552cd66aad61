/*
 * Registers the tables of restaurant tiers and what they unlock.
 */
#include "config/tier_tables.h"

#include "config/table/register_table.h"

namespace ct {

REGISTER_TABLE(Tier);
REGISTER_TABLE(TierUnlockView);

} // namespace ct
