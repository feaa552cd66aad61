#pragma once

#include <istream>

namespace ct {

class Playthrough;

/// How strictly a script is held to what it expects.
struct ScriptRules {
    /// The scripts are written for the game in English. Played in another language, an `expect-text` that expects
    /// words holds once its labels are shown; one that expects only figures is still checked, as is every other step.
    bool checksWording = true;
    /// Counts the expectations of words that were passed over.
    int wordingPassedOver = 0;
};

/// Plays a script, one step a line (docs/playtest.md), and answers the number of steps. A step that fails throws
/// PlaytestFailure with its line.
int RunScript(Playthrough& game, std::istream& script, ScriptRules& rules);
int RunScript(Playthrough& game, std::istream& script);

} // namespace ct
