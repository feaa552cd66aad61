/*
 * Registers the shop's reward, currency, shelf and consumable tables during static initialization.
 * A table added to the header needs its own line here before sheets can name it.
 */
#include "config/shop_tables.h"

#include "config/table/register_table.h"

namespace ct {

REGISTER_TABLE(ShopCumulativeConfig);
REGISTER_TABLE(ShopCumulativeRewardsConfig);
REGISTER_TABLE(ShopCurrencyConfig);
REGISTER_TABLE(ShopCurrencyRewardsConfig);
REGISTER_TABLE(ShopItemConfig);
REGISTER_TABLE(ShopItemPriceConfig);
REGISTER_TABLE(ShopItemPriceWeightConfig);
REGISTER_TABLE(ShopItemIAPConfig);
REGISTER_TABLE(ShopItemSingleParamsConfig);
REGISTER_TABLE(GeneralConsumableShopConfig);
REGISTER_TABLE(GeneralConsumableRewardsConfig);

} // namespace ct
