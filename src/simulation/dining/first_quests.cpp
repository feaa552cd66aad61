/*
 * Asks the progression quests for each result by a fixed quest name and stores nothing, so these
 * strings must match the names of the quests.
 */
#include "simulation/dining/first_quests.h"

#include "core/main_game.h"
#include "progression/quests/main_game_progression_quest.h"

namespace ct::FirstQuests {

bool HasServedTable()
{
    return MainGame::ProgressionQuest().IsFinishQuestName("SERVE_TABLE_1");
}

bool HasClaimedCatReward()
{
    return MainGame::ProgressionQuest().IsFinishQuestName("CLAIM_CAT_REWARD_1");
}

bool HasServedVisitor()
{
    return MainGame::ProgressionQuest().IsFinishQuestName("SERVE_VISITOR_1");
}

} // namespace ct::FirstQuests
