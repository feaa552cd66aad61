/*
 * Registers the three gift cat tables: chat, rewards and serving counts.
 */
#include "config/gift_cat_tables.h"

#include "config/table/register_table.h"

namespace ct {

REGISTER_TABLE(GiftCatChatCodeConfig);
REGISTER_TABLE(GiftCatRewardConfig);
REGISTER_TABLE(GiftCatServeTableProperties);

} // namespace ct
