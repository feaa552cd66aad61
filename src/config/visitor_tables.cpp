/*
 * Registers the tables of visitor quest chains, their steps, demands and rewards, and of video
 * rewards.
 */
#include "config/visitor_tables.h"

#include "config/table/register_table.h"

namespace ct {

REGISTER_TABLE(VisitorQuestConfig);
REGISTER_TABLE(VisitorQuestGroupConfig);
REGISTER_TABLE(VisitorQuestRequireConfig);
REGISTER_TABLE(VisitorQuestRewardConfig);
REGISTER_TABLE(VisitorWatchAdsConfig);
REGISTER_TABLE(VisitorWatchAdsRewardConfig);

} // namespace ct
