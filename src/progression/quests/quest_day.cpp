/*
 * Works out when the quest day turns after a saved timestamp; the other two answers both derive
 * from TurnAfter.
 */
#include "progression/quests/quest_day.h"

#include "core/clock/time_controller.h"
#include "core/main_game.h"
#include "core/utils/main_game_utils.h"

namespace ct::QuestDay {

DateTime TurnAfter(int64_t timestamp)
{
    return MainGame::Utils().GetLocalDateTimeToNextTarget(timestamp, kStartSecond);
}

bool HasTurnedSince(int64_t timestamp)
{
    return !SecondsUntilTurnAfter(timestamp);
}

std::optional<int64_t> SecondsUntilTurnAfter(int64_t timestamp)
{
    const double seconds = TurnAfter(timestamp).SecondsSince(TimeController::GetLocalDateTimeFromRealTimeNow());
    // Cutting off the fraction and adding 1 never ends the wait early: 12.4 gives 13, and 0.3
    // gives 1.
    return seconds > 0 ? std::optional(static_cast<int64_t>(seconds) + 1) : std::nullopt;
}

} // namespace ct::QuestDay
