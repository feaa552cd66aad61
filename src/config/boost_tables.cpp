/*
 * Registers the five booster parameter tables and the cumulative time bonus table that the header
 * declares.
 */
#include "config/boost_tables.h"

#include "config/table/register_table.h"

namespace ct {

REGISTER_TABLE(ConfigBoostCampaignActiveSkill);
REGISTER_TABLE(ConfigBoostCampaignTip);
REGISTER_TABLE(ConfigBoostCampaignCustomers);
REGISTER_TABLE(ConfigBoostCampaignNoDistraction);
REGISTER_TABLE(ConfigBoostCampaignCookingTime);
REGISTER_TABLE(CumulativeTimeBoostBonusConfig);

} // namespace ct
