#pragma once

#include <string>
#include <string_view>

namespace ct {

struct TierLibData;

/// What the player reads as the name of a tier. A tier that no stage ends in is logged and has an empty one.
namespace TierTexts {

/// "Iron 3".
std::string Level(const TierLibData& tier);
/// Empty for the empty name.
std::string Level(std::string_view tierName);
/// The restaurant's own tier, in the words of the stage that it is on.
std::string LevelOnCurrentStage(const TierLibData& tier);
/// "Iron Max".
std::string Max(const TierLibData& tier);

} // namespace TierTexts
} // namespace ct
