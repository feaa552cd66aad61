#pragma once

#include <string>

namespace ct {

class Playthrough;
struct Report;

/// Plays as a player would, by taps alone and with nothing granted, until the goal is reached: "tutorial", or a place
/// such as "Venice.Stage1".
/// With `takesShots`, it leaves a picture of each step of the tutorial and of each stall in the folder for shots.
void RunBot(Playthrough& game, const std::string& goal, bool takesShots, Report& report);

} // namespace ct
