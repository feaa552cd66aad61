#pragma once

#include <string>

namespace ct {

class Playthrough;
struct Report;

/// Plays as a player would, by taps alone and with nothing granted, until the goal is reached.
/// With `takesShots`, it leaves a picture of each step of the tutorial in the playthrough's folder for shots.
void RunBot(Playthrough& game, const std::string& goal, bool takesShots, Report& report);

} // namespace ct
