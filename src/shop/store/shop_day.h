#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace ct {

class TimeCounter;

/// The shop's day turns when the daily quests' does, at 07:00 on the player's wall clock.
namespace ShopDay {

bool HasTurnedSince(int64_t timestamp);
/// Counts down to just after the first turn since then. If that has passed, it is logged under `caller`.
void CountDownToTurn(TimeCounter& counter, int64_t timestamp, std::string_view caller, std::function<void()> onTurn);

} // namespace ShopDay

} // namespace ct
