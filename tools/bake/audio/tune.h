#pragma once

#include "audio/wave.h"

namespace ct::bake {

/// Performs an ABC tune. It lasts a whole number of bars, and what rings on after the last is laid under the
/// first, so that it loops without a seam.
Wave Perform(const fs::path& abcFile);

} // namespace ct::bake
