#pragma once

#include "platform/platform.h"

#include <iterator>

namespace ct {

/// From `from` up to but excluding `to`.
inline int Roll(int from, int to)
{
    return platform::Current().random.Range(from, to);
}

/// Both ends included.
inline float Roll(float from, float to)
{
    return platform::Current().random.Range(from, to);
}

/// One of a list that is not empty.
const auto& RollOneOf(const auto& items)
{
    return items[Roll(0, static_cast<int>(std::size(items)))];
}

} // namespace ct
