#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace ct::platform {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// Pixels are counted from the top left, with y pointing down.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// Red, green, blue and alpha, with the colour already multiplied by the alpha.
using Rgba = std::array<uint8_t, 4>;

/// A picture in main memory, row by row from the top.
struct Bitmap {
    PixelSize size;
    std::vector<Rgba> pixels;

    static Bitmap Filled(PixelSize size, Rgba color = {});
    /// Empty if the bytes are no picture.
    static std::optional<Bitmap> FromPng(std::string_view bytes);

    bool SavePng(const std::filesystem::path& file) const;
    Rgba At(int x, int y) const { return pixels[static_cast<size_t>(y * size.width + x)]; }
};

} // namespace ct::platform
