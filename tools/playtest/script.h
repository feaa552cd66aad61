#pragma once

#include <istream>

namespace ct {

class Playthrough;

/// Plays a script, one step a line (docs/playtest.md), and answers the number of steps. A step that fails throws
/// PlaytestFailure with its line.
int RunScript(Playthrough& game, std::istream& script);

} // namespace ct
