#pragma once

#include "engine/base/date_time.h"

#include <optional>

/// Daily and login quests turn at 07:00 on the player's wall clock.
namespace ct::QuestDay {

constexpr int64_t kStartSecond = 7 * 3600;

/// The first turn strictly after that time on the game's clock.
DateTime TurnAfter(int64_t timestamp);
bool HasTurnedSince(int64_t timestamp);
/// A wait that ends just after that turn. Empty once it has passed.
std::optional<int64_t> SecondsUntilTurnAfter(int64_t timestamp);

} // namespace ct::QuestDay
