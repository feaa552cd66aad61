/*
 * Parses a width and a height joined by an "x", and gives nullopt unless both lie within fixed
 * bounds.
 */
#pragma once

#include "engine/base/strings.h"
#include "platform/bitmap.h"

namespace ct {

/// "540x960", as the command line gives it.
inline std::optional<platform::PixelSize> ParseWindowSize(std::string_view text)
{
    constexpr int kSmallest = 160, kLargest = 8192;
    const std::vector<std::string> sides = Split(text, 'x');
    // A side that is no number becomes 0 and fails the lower bound; "540x960x2" fails because it
    // has three sides.
    const int width = ParseNumber<int>(sides.front()).value_or(0);
    const int height = ParseNumber<int>(sides.back()).value_or(0);
    if (sides.size() != 2 || std::min(width, height) < kSmallest || std::max(width, height) > kLargest)
        return std::nullopt;
    return platform::PixelSize{width, height};
}

} // namespace ct
