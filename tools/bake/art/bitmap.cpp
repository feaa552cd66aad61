#include "art/bitmap.h"

#include <png.h>

#include "support.h"

namespace ct::bake {

Bitmap Bitmap::Cropped(int left, int top, int width, int height) const
{
    Bitmap part(width, height);
    for (int y = 0; y < height; ++y)
        std::copy_n(&At(left, top + y), width, &part.At(0, y));
    return part;
}

void Bitmap::BleedColours(int distance)
{
    std::vector<uint8_t> coloured(Texels.size());
    std::ranges::transform(Texels, coloured.begin(), [](Texel texel) { return texel.A > 0; });
    for (int pass = 0; pass < distance; ++pass) {
        const std::vector<uint8_t> before = coloured;
        for (int y = 0, here = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x, ++here)
                for (const int beside : {here - (x > 0), here + (x + 1 < Width), y > 0 ? here - Width : here,
                         y + 1 < Height ? here + Width : here})
                    if (!coloured[here] && before[beside]) {
                        Texels[here] = {Texels[beside].R, Texels[beside].G, Texels[beside].B, 0};
                        coloured[here] = true;
                    }
    }
}

std::string Bitmap::ToPng() const
{
    png_image image{.version = PNG_IMAGE_VERSION,
        .width = png_uint_32(Width),
        .height = png_uint_32(Height),
        .format = PNG_FORMAT_RGBA,
        .flags = PNG_IMAGE_FLAG_FAST};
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
        image.format = PNG_FORMAT_RGBA;
        Bitmap bitmap(int(image.width), int(image.height));
        if (png_image_finish_read(&image, nullptr, bitmap.Texels.data(), 0, nullptr))
            return bitmap;
    }
    Fail("cannot decode a PNG: {}", image.message);
}

} // namespace ct::bake
