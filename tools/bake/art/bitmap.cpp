/*
 * Cuts, borders and halves bitmaps and turns them into PNGs and back through libpng. Near decides
 * what lies beyond the edges, and Bordered and Halved both read through it, so they treat a tile's
 * edges alike.
 */
#include "art/bitmap.h"

#include <png.h>

#include "support.h"

namespace ct::bake {

// The rectangle has to lie within the bitmap and must not be empty, as nothing is checked here.
Bitmap Bitmap::Cropped(int left, int top, int width, int height) const
{
    Bitmap part(width, height);
    for (int y = 0; y < height; ++y)
        std::copy_n(&At(left, top + y), width, &part.At(0, y));
    return part;
}

Bitmap Bitmap::Bordered(bool repeatsEdges) const
{
    Bitmap bordered(Width + 2, Height + 2);
    for (int y = -1; y <= Height; ++y)
        for (int x = -1; x <= Width; ++x)
            bordered.At(x + 1, y + 1) = Near(x, y, repeatsEdges);
    return bordered;
}

Bitmap Bitmap::Halved(bool repeatsEdges) const
{
    // Rounds up, so 5 texels become 3 and a side of 1 stays 1. The last column then reads one
    // texel past the edge, which Near supplies.
    Bitmap half((Width + 1) / 2, (Height + 1) / 2);
    for (int y = 0; y < half.Height; ++y)
        for (int x = 0; x < half.Width; ++x) {
            int r = 0, g = 0, b = 0, a = 0;
            for (int corner = 0; corner < 4; ++corner) {
                const Texel texel = Near(2 * x + corner % 2, 2 * y + corner / 2, repeatsEdges);
                // Colours are weighted by alpha so that clear texels do not darken an edge.
                r += texel.R * texel.A, g += texel.G * texel.A, b += texel.B * texel.A, a += texel.A;
            }
            // A clear block would divide by zero; it stays clear as constructed. Adding 2 rounds
            // the alpha: a sum of 510 gives 128.
            if (a > 0)
                half.At(x, y) = {uint8_t(r / a), uint8_t(g / a), uint8_t(b / a), uint8_t((a + 2) / 4)};
        }
    return half;
}

Texel Bitmap::Near(int x, int y, bool repeatsEdges) const
{
    const int nearX = std::clamp(x, 0, Width - 1), nearY = std::clamp(y, 0, Height - 1);
    return repeatsEdges || (x == nearX && y == nearY) ? At(nearX, nearY) : Texel{};
}

std::string Bitmap::ToPng() const
{
    png_image image{.version = PNG_IMAGE_VERSION,
        .width = png_uint_32(Width),
        .height = png_uint_32(Height),
        .format = PNG_FORMAT_RGBA,
        .flags = PNG_IMAGE_FLAG_FAST};
    // The bound for the worst case; writing replaces it with the true size, to which the string is
    // then cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, Texels.data(), 0, nullptr))
        Fail("cannot encode a PNG: {}", image.message);
    png.resize(size);
    return png;
}

Bitmap Bitmap::FromPng(std::string_view png)
{
    png_image image{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_memory(&image, png.data(), png.size())) {
        // Set between the two calls so that libpng converts whatever the file holds to four bytes
        // a texel, the layout of Texel.
        image.format = PNG_FORMAT_RGBA;
        Bitmap bitmap(int(image.width), int(image.height));
        if (png_image_finish_read(&image, nullptr, bitmap.Texels.data(), 0, nullptr))
            return bitmap;
    }
    Fail("cannot decode a PNG: {}", image.message);
}

} // namespace ct::bake
