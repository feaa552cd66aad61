/*
 * Builds a quad and trims it against half-planes, one line at a time, carrying uv and colour along
 * to the new corners.
 */
#include "engine/render/polygon.h"

#include <utility>

namespace ct {

Polygon::Polygon(const Rect& rect, const Rect& uv, Color color)
{
    // Positions have y up and uv has y down, so the bottom corner takes uv.max.y.
    corners[0] = {rect.min, {uv.min.x, uv.max.y}, color};
    corners[1] = {{rect.max.x, rect.min.y}, uv.max, color};
    corners[2] = {rect.max, {uv.max.x, uv.min.y}, color};
    corners[3] = {{rect.min.x, rect.max.y}, uv.min, color};
}

Rect Polygon::Bounds() const
{
    Rect bounds{corners[0].position, corners[0].position};
    for (size_t i = 1; i < count; ++i)
        bounds = bounds.Union({corners[i].position, corners[i].position});
    return bounds;
}

void Polygon::Cut(Vec2 point, Vec2 inward)
{
    const auto depth = [&](const Corner& corner) {
        const Vec2 along = (corner.position - point) * inward;
        return along.x + along.y;
    };
    const auto keep = [this](const Corner& corner) {
        // Corners beyond the array's room are dropped.
        if (count < corners.size())
            corners[count++] = corner;
    };
    const auto whole = corners;
    const size_t wholeCount = std::exchange(count, 0);
    for (size_t i = 0; i < wholeCount; ++i) {
        const Corner& from = whole[i];
        const Corner& to = whole[(i + 1) % wholeCount];
        const float fromDepth = depth(from), toDepth = depth(to);
        if (fromDepth >= 0)
            keep(from);
        // Only edges that truly cross get a new corner; a corner on the line itself, at depth 0,
        // was kept above. Depths 3 and -1 cross at t = 0.75, and the length of `inward` cancels
        // out.
        if (fromDepth * toDepth < 0) {
            const float t = fromDepth / (fromDepth - toDepth);
            keep({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
        }
    }
}

void Polygon::CutTo(const Rect& rect)
{
    Cut(rect.min, {1, 0});
    Cut(rect.min, {0, 1});
    Cut(rect.max, {-1, 0});
    Cut(rect.max, {0, -1});
}

} // namespace ct
