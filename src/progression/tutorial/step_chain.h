#pragma once

#include "data/enums/tutorial.h"

#include <string>
#include <string_view>

/// How the tutorial's steps follow one another.
namespace ct::StepChain {

/// Finishing any other step is forgotten when the game is closed, so it is shown again.
bool IsSavePoint(EnumTutorialStep step);

/// Passes over skipped steps. Empty at the end of a chain.
std::string CalculateNextStep(std::string_view step);

} // namespace ct::StepChain
