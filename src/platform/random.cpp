/*
 * Turns a 64-bit state into repeatable rolls. Every roll goes through `Next`, so the order of
 * calls decides the results.
 */
#include "platform/random.h"

#include <algorithm>

namespace ct::platform {

// SplitMix64.
uint64_t Random::Next()
{
    uint64_t mixed = state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EB;
    return mixed ^ (mixed >> 31);
}

int Random::Range(int from, int to)
{
    return static_cast<int>(Range(int64_t{from}, int64_t{to}));
}

int64_t Random::Range(int64_t from, int64_t to)
{
    // Avoids a remainder by zero below, and uses up no roll.
    if (from == to)
        return from;
    const auto start = static_cast<uint64_t>(from);
    const auto end = static_cast<uint64_t>(to);
    // Unsigned arithmetic lets the span wrap correctly: -3 to 2 spans 5 and gives -3 to 1, while 5
    // to 2 gives 5, 4 or 3.
    return static_cast<int64_t>(from < to ? start + Next() % (end - start) : start - Next() % (start - end));
}

float Random::Range(float from, float to)
{
    const auto value = static_cast<float>(from + (double{to} - from) * Value());
    return std::clamp(value, std::min(from, to), std::max(from, to));
}

float Random::Value()
{
    // 24 bits fit a float exactly, so the largest draw gives exactly 1.
    constexpr uint64_t kSteps = (1 << 24) - 1;
    return static_cast<float>(Next() & kSteps) / kSteps;
}

} // namespace ct::platform
