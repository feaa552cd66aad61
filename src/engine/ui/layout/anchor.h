#pragma once

#include "platform/geometry.h"

#include <string_view>

namespace ct {

/// A point or a part of a rectangle, in fractions of its size from the bottom left.
struct Anchor {
    Vec2 min{0.5f, 0.5f};
    Vec2 max = min;

    static constexpr Anchor Fill() { return {{0, 0}, {1, 1}}; }
    constexpr Rect In(const Rect& rect) const { return {rect.min + min * rect.Size(), rect.min + max * rect.Size()}; }
    constexpr bool operator==(const Anchor&) const = default;
};

/// "center", "top", "bottom-left", "fill", "top-stretch", "left-stretch", "stretch-x", "stretch-y",
/// or the numbers "x y" or "left bottom right top".
bool FromText(std::string_view text, Anchor& anchor);

/// Where something goes in the room it has. The start is the left or the top.
enum class Align { Start, Center, End, Stretch };

/// Also "left", "top", "right", "bottom" and "spread".
bool FromText(std::string_view text, Align& align);

/// How much of the spare room comes before it.
constexpr float Lead(Align align)
{
    return align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f;
}

} // namespace ct
