#pragma once

#include "platform/geometry.h"

#include <array>

namespace ct {

/// A convex piece of a picture. It starts as a quad, and each cut adds at most one corner.
struct Polygon {
    struct Corner {
        Vec2 position;
        Vec2 uv;
        Color color;
    };

    /// `uv` has y down, so its least corner goes to the top left of `rect`.
    Polygon(const Rect& rect, const Rect& uv, Color color);

    Corner* begin() { return corners.data(); }
    Corner* end() { return corners.data() + count; }

    Rect Bounds() const;
    /// Keeps what lies on the side of `point` that `inward` points to.
    void Cut(Vec2 point, Vec2 inward);
    void CutTo(const Rect& rect);

    std::array<Corner, 10> corners; // four, two cuts of a fill and four of a clip
    size_t count = 4;
};

} // namespace ct
