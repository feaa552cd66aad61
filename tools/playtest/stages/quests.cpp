#include "config/quest_tables.h"
#include "core/main_game.h"
#include "engine/base/strings.h"
#include "playtest/playthrough.h"
#include "playtest/stages.h"
#include "progression/quests/main_game_daily_quest.h"

namespace ct {

// `stage daily MERGE_GAME [COUNT]` reports that much done of one of the day's quests, all of it without a count.
STAGE("daily", [](Playthrough& game, std::string_view arguments) {
    game.WaitForRestaurant();
    const std::vector<std::string_view> words = Words(arguments);
    const auto* row = DailyQuestConfig::Instance->Index_QuestName.Find(words.at(0));
    if (!row)
        throw PlaytestFailure("there is no such daily quest");
    const int64_t count = words.size() > 1 ? std::stoll(std::string(words[1])) : row->Quantity;
    MainGame::DailyQuest().AddDailyQuestCounter(row->QuestName, count);
    game.Step(3);
})

} // namespace ct
