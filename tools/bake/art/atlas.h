#pragma once

#include "art/drawing.h"
#include "support.h"

namespace ct::bake {

/// Writes <atlas>.tsv and <atlas>.pack for each atlas that changed, and removes those that are gone.
void BakeAtlases(std::vector<Drawing> drawings, const fs::path& folder);

} // namespace ct::bake
