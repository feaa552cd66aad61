#pragma once

#include "progression/quests/main_game_progression_quest.h"

namespace ct {

/// Opens the screen, or shows the room, in which that quest is done.
void GoToQuest(const MainGameProgressionQuest::QuestDataConfig& quest);

} // namespace ct
