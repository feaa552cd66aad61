#pragma once

#include "core/main_game.h"
#include "progression/quests/main_game_progression_quest.h"

/// The early quests that the dining room waits for.
namespace ct::FirstQuests {

inline bool HasServedTable()
{
    return MainGame::ProgressionQuest().IsFinishQuestName("SERVE_TABLE_1");
}

inline bool HasClaimedCatReward()
{
    return MainGame::ProgressionQuest().IsFinishQuestName("CLAIM_CAT_REWARD_1");
}

inline bool HasServedVisitor()
{
    return MainGame::ProgressionQuest().IsFinishQuestName("SERVE_VISITOR_1");
}

} // namespace ct::FirstQuests
