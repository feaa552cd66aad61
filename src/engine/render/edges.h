#pragma once

#include "platform/geometry.h"

#include <string_view>

namespace ct {

/// A length for each side of a rectangle: margins, padding, the borders of a sliced picture.
struct Edges {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    constexpr Vec2 Least() const { return {left, bottom}; }
    constexpr Vec2 Greatest() const { return {right, top}; }
    constexpr Vec2 Total() const { return Least() + Greatest(); }
    constexpr Rect Inside(const Rect& rect) const { return {rect.min + Least(), rect.max - Greatest()}; }
    constexpr bool operator==(const Edges&) const = default;
};

/// "all", "sides ends" or "left top right bottom".
bool FromText(std::string_view text, Edges& edges);

} // namespace ct
