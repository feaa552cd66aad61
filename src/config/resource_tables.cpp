/*
 * Registers the resource, redeem, replacement and storage tables during static initialization;
 * renaming a class also changes the name that sheets use.
 */
#include "config/resource_tables.h"

#include "config/table/register_table.h"

namespace ct {

REGISTER_TABLE(ResourceConfig);
REGISTER_TABLE(ResourceGroupConfig);
REGISTER_TABLE(GeneralItemConfigs);
REGISTER_TABLE(RedeemItemConfigs);
REGISTER_TABLE(ReplaceResourceConfig);
REGISTER_TABLE(ReplaceResourceGroupConfig);
REGISTER_TABLE(StorageItemConfig);

} // namespace ct
