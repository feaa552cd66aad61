/*
 * Registers the staff, star, ability, dish and outfit tables during static initialization, under
 * their class names.
 */
#include "config/staff_tables.h"

#include "config/table/register_table.h"

namespace ct {

REGISTER_TABLE(StaffConfigs);
REGISTER_TABLE(StaffLevelConfigs);
REGISTER_TABLE(StaffProperties);
REGISTER_TABLE(StaffUnlockReceipts);
REGISTER_TABLE(SkinStaffConfigs);
REGISTER_TABLE(SkinStaffProperties);

} // namespace ct
