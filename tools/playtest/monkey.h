#pragma once

#include <cstdint>

namespace ct {

class Playthrough;
struct Report;

/// Taps, double taps, drags, presses back, goes away and relaunches at random.
void RunMonkey(Playthrough& game, int taps, uint64_t seed, Report& report);

} // namespace ct
