/*
 * Registers the dish, dish level, upgrade cost and order size tables.
 */
#include "config/menu_tables.h"

#include "config/table/register_table.h"

namespace ct {

REGISTER_TABLE(MenuConfigs);
REGISTER_TABLE(MenuLevelConfigs);
REGISTER_TABLE(MenuUpgradeRequiredConfigs);
REGISTER_TABLE(OrderConfig);

} // namespace ct
