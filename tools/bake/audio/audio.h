#pragma once

#include "support.h"

namespace ct::bake {

/// Writes <name>.ogg for every tune and recipe, and lengths.tsv with what was measured on each.
void BakeAudio(const fs::path& source, const fs::path& folder);

} // namespace ct::bake
