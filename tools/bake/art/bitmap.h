#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ct::bake {

/// Straight alpha.
struct Texel {
    uint8_t R = 0, G = 0, B = 0, A = 0;
};

struct Bitmap {
    int Width = 0, Height = 0;
    std::vector<Texel> Texels;

    Bitmap() = default;
    Bitmap(int width, int height, Texel fill = {})
        : Width(width)
        , Height(height)
        , Texels(size_t(width) * height, fill)
    {
    }

    Texel& At(int x, int y) { return Texels[size_t(y) * Width + x]; }
    const Texel& At(int x, int y) const { return Texels[size_t(y) * Width + x]; }

    Bitmap Cropped(int left, int top, int width, int height) const;
    /// What lies beyond the edges counts as clear, or, for a tile, as the edge going on.
    Bitmap Bordered(bool repeatsEdges) const;
    Bitmap Halved(bool repeatsEdges) const;
    Texel Near(int x, int y, bool repeatsEdges) const;

    std::string ToPng() const;
    static Bitmap FromPng(std::string_view png);
};

} // namespace ct::bake
