/*
 * Registers the thirteen event tables: two for the beginner pass, six for the beginner leaderboard
 * and five for the seasonal one. The two leaderboards register separate types even where their
 * rows have the same layout.
 */
#include "config/event_tables.h"

#include "config/table/register_table.h"

namespace ct {

REGISTER_TABLE(EventBeginnerConfig);
REGISTER_TABLE(EventBeginnerSingleParamsConfig);
REGISTER_TABLE(EventLDBBeginnerSingleParamsConfig);
REGISTER_TABLE(EventLDBBeginnerQuestConfig);
REGISTER_TABLE(EventLDBBeginnerMilestoneConfig);
REGISTER_TABLE(EventLDBBeginnerRewardsConfig);
REGISTER_TABLE(EventLDBBeginnerUserConfig);
REGISTER_TABLE(EventLDBBeginnerScoreConfig);
REGISTER_TABLE(EventLDBFakeActiveTimeConfigs);
REGISTER_TABLE(EventLDBFakeSingleParamsConfig);
REGISTER_TABLE(EventLDBFakeMilestoneConfig);
REGISTER_TABLE(EventLDBFakeRewardsConfig);
REGISTER_TABLE(EventLDBFakeUserConfig);

} // namespace ct
