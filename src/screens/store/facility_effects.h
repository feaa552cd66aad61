#pragma once

#include <string>
#include <vector>

namespace ct {

struct FacilityModel;

/// One bonus of a model, in words.
struct FacilityEffect {
    std::string Name;
    std::string Value;
    /// Both are empty when there is no next star to look forward to; the second also for a bonus that is new.
    std::string NewValue;
    std::string PlusValue;
};

/// The first two bonuses of the model at its star, or at the first when it is not held.
std::vector<FacilityEffect> FacilityEffectsOf(const FacilityModel& model);

} // namespace ct
