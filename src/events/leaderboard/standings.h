#pragma once

#include <string>

namespace ct {

class EventLDBManager;
struct EventLDBRun;

/// The player among the simulated opponents. At equal scores an opponent comes first.
namespace Standings {

/// From 1.
int32_t GetRank(const EventLDBRun& run);
/// {"ldb": the top entries, "me": the player's}.
std::string ToJsonText(const EventLDBRun& run, const EventLDBManager& manager);
/// The user id for a player who has no name.
std::string PlayerName();

} // namespace Standings
} // namespace ct
