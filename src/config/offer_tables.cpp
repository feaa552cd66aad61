/*
 * Registers the seven offer tables, from the offers and their contents to the conditions for
 * showing them.
 */
#include "config/offer_tables.h"

#include "config/table/register_table.h"

namespace ct {

REGISTER_TABLE(OffersInfoConfig);
REGISTER_TABLE(OffersRewardConfig);
REGISTER_TABLE(OffersRewardSetConfig);
REGISTER_TABLE(OffersDecorationConfig);
REGISTER_TABLE(OffersEventConfig);
REGISTER_TABLE(OffersSellingConfig);
REGISTER_TABLE(OffersTriggerConditionConfig);

} // namespace ct
