#pragma once

#include "playtest/check/tables/table_checks.h"

namespace ct {
class Node;
} // namespace ct

namespace ct::check {

/// That every dish has a station with somewhere to cook and to dish up from the first day, and that there is a sink.
void CheckKitchen(const Node& scene, Problems& problems);
/// The same for every scene with a restaurant, and that each city hands out what those kitchens rely on.
void CheckKitchens(const GameDesign& design, Problems& problems);

} // namespace ct::check
