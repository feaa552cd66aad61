#pragma once

namespace ct {

/// Begins a run of the game on the current platform and engine.
void LaunchGame();

} // namespace ct
