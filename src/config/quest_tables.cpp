/*
 * Registers the daily, login, main-line and endless quest tables during static initialization, so
 * that a sheet can name each by exactly the spelling given here.
 */
#include "config/quest_tables.h"

#include "config/table/register_table.h"

namespace ct {

REGISTER_TABLE(DailyQuestConfig);
REGISTER_TABLE(DailyQuestMilestonesConfig);
REGISTER_TABLE(DailyQuestRewardsConfig);
REGISTER_TABLE(LoginQuestConfig);
REGISTER_TABLE(LoginQuestRewardsConfig);
REGISTER_TABLE(ProgressionQuestConfig);
REGISTER_TABLE(ProgressionQuestRewardConfig);
REGISTER_TABLE(ProgressionQuestEndlessConfig);
REGISTER_TABLE(ProgressionQuestEndlessGroupConfig);
REGISTER_TABLE(ProgressionQuestEndlessRewardConfig);

} // namespace ct
