/*
 * Small value types for 2D drawing: vectors, upright rectangles, affine maps and colours. Maps are
 * built from the vector arithmetic, and mapping a rectangle goes through its corners and `Union`.
 * Nothing here reports errors: degenerate input gives a defined fallback or a rectangle that
 * `IsEmpty` recognises.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ct {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    // Multiplies component by component; this is not a dot product.
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float SquaredLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SquaredLength()); }
    // (3, 4) becomes (0.6, 0.8). The zero vector stays zero instead of dividing by zero.
    Vec2 Normalized() const { return SquaredLength() > 0 ? *this / Length() : Vec2{}; }
};

inline float Distance(Vec2 a, Vec2 b)
{
    return (a - b).Length();
}

/// Not clamped: `t` outside 0..1 overshoots, which the back and bounce curves rely on.
template <class T>
constexpr T Lerp(T from, T to, float t)
{
    return from + (to - from) * t;
}

/// An upright rectangle between its least and its greatest corner.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect FromSize(Vec2 min, Vec2 size) { return {min, min + size}; }

    constexpr float Width() const { return max.x - min.x; }
    constexpr float Height() const { return max.y - min.y; }
    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Center() const { return (min + max) * 0.5f; }
    constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    // All edges count as inside, so a point on a shared edge lies in both rectangles.
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    // Needs a common area, so rectangles that only touch do not overlap.
    constexpr bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    constexpr Rect Grown(float margin) const { return {min - Vec2{margin, margin}, max + Vec2{margin, margin}}; }
    // If the two are apart, the result is inverted: 0..1 and 2..3 give min 2 and max 1, which
    // `IsEmpty` reports. Check that before using its size.
    constexpr Rect Intersection(const Rect& other) const
    {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    // Empty rectangles count too, so starting from a default `Rect` pulls the origin into the
    // result.
    constexpr Rect Union(const Rect& other) const
    {
        return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
            {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
    }
    constexpr bool operator==(const Rect&) const = default;
};

/// A 2D affine map: p -> xAxis * p.x + yAxis * p.y + origin.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns counter-clockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale)
    {
        if (degrees == 0)
            return {{scale.x, 0}, {0, scale.y}, position};
        const float radians = degrees * 0.017453292f;
        const Vec2 turn{std::cos(radians), std::sin(radians)};
        // The y axis is the x axis turned by a further 90 degrees. With 90 degrees and scale (2,
        // 1) the axes come out near (0, 2) and (-1, 0).
        return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position};
    }

    // Leaves the origin out, as suits offsets and axes rather than points.
    constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
    // The right-hand map acts first: `(a * b) * p` equals `a * (b * p)` up to rounding.
    constexpr Affine operator*(const Affine& inner) const
    {
        return {Direction(inner.xAxis), Direction(inner.yAxis), *this * inner.origin};
    }
    /// The upright rectangle around the mapped corners.
    constexpr Rect operator*(const Rect& rect) const
    {
        // Each corner is a rectangle without size, which `Union` still takes into account.
        // Mirrored or turned maps therefore give an ordered result, though a turned one is larger:
        // a unit square at 45 degrees becomes about 1.41 wide.
        const auto corner = [this](float x, float y) { return Rect::FromSize(*this * Vec2{x, y}, {}); };
        return corner(rect.min.x, rect.min.y)
            .Union(corner(rect.max.x, rect.min.y))
            .Union(corner(rect.min.x, rect.max.y))
            .Union(corner(rect.max.x, rect.max.y));
    }
    /// A map that flattens everything has no inverse; the answer then only undoes the move.
    constexpr Affine Inverse() const
    {
        const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        Affine inverse;
        if (determinant != 0)
            inverse = {Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
        // Uses the axes just set. For scale 2 and origin (10, 0) they become 0.5 and the origin
        // (-5, 0), so 16 maps back to 3.
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }
    constexpr bool operator==(const Affine&) const = default;
};

/// Channels from 0 to 1, not premultiplied. White unless said otherwise, so that it tints nothing.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Red sits in the highest byte and alpha in the lowest: 0xFF000080 is full red at alpha 128 /
    // 255, about 0.5.
    static constexpr Color FromRgba(uint32_t rgba)
    {
        const auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xFF) / 255; };
        return {channel(24), channel(16), channel(8), channel(0)};
    }
    constexpr uint32_t ToRgba() const
    {
        // Clamping keeps a channel from spilling into its neighbours, and adding 0.5 rounds to the
        // nearest: 0.5 becomes 128.
        const auto byte = [](float v) { return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
        return byte(r) << 24 | byte(g) << 16 | byte(b) << 8 | byte(a);
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // The arithmetic includes alpha and does not clamp, so values may leave 0 to 1 until `ToRgba`.
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    constexpr bool operator==(const Color&) const = default;
};

} // namespace ct
