#pragma once

#include "playtest/playthrough.h"

namespace ct {

struct Report;

/// Kills the game at random moments while the monkey plays it, `kills` times, and launches it again on the same
/// data folder. After each kill the save on disk must be whole, readable, and no older than the last one that the
/// killed game finished.
void RunKills(PlaythroughOptions options, int kills, Report& report);

} // namespace ct
