#pragma once

#include "data/enums/tutorial.h"

namespace ct {

/// Rewrites the saved progress: the steps up to that one are done, and no others. It gives nothing and tells nobody.
void RecordTutorialThrough(EnumTutorialStep last);

/// Takes the whole tutorial out of the running game's way, its later chains included. It gives nothing.
void PassTutorial();

/// A new leaderboard event brings its banner's lesson back. This records it as done again.
void SkipEventLessons();

} // namespace ct
