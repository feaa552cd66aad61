#pragma once

#include <cstdint>
#include <optional>

/// Daily and login quests turn at 07:00 on the player's wall clock.
namespace ct::QuestDay {

constexpr int64_t kStartSecond = 7 * 3600;

/// Whether a quest day has begun since that time on the game's clock.
bool HasTurnedSince(int64_t timestamp);
/// A wait that ends just after that turn. Empty once it has passed.
std::optional<int64_t> SecondsUntilTurnAfter(int64_t timestamp);

} // namespace ct::QuestDay
