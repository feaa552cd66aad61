/*
 * Converts between PNG data and bitmaps held as premultiplied RGBA. Loading multiplies colour by
 * alpha and saving divides it out again on a copy. Both round to whole bytes, so a round trip can
 * shift translucent colours slightly.
 */
#include "platform/bitmap.h"
#include "platform/desktop/owned.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace ct::platform {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

constexpr int kPixelBytes = sizeof(Rgba);

} // namespace

Bitmap Bitmap::Filled(PixelSize size, Rgba color)
{
    return {size, std::vector<Rgba>(static_cast<size_t>(size.width) * static_cast<size_t>(size.height), color)};
}

std::optional<Bitmap> Bitmap::FromPng(std::string_view bytes)
{
    Surface surface{IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), true, "PNG")};
    // The old surface is still alive while it is converted. A failed conversion leaves null, which
    // the next check catches.
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return {};

    Bitmap bitmap = Filled({surface->w, surface->h});
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
        SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), surface->w * kPixelBytes);
    // Rounds to the nearest byte: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
    for (Rgba& pixel : bitmap.pixels) {
        for (size_t channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<uint8_t>((pixel[channel] * pixel[3] + 127) / 255);
    }
    return bitmap;
}

bool Bitmap::SavePng(const std::filesystem::path& file) const
{
    std::vector<Rgba> straight = pixels;
    // 100 at alpha 128 returns as 199. Alpha 0 is skipped because it would divide by zero.
    for (Rgba& pixel : straight) {
        for (size_t channel = 0; channel < 3 && pixel[3] > 0 && pixel[3] < 255; ++channel)
            pixel[channel] = static_cast<uint8_t>(std::min(255, (pixel[channel] * 255 + pixel[3] / 2) / pixel[3]));
    }
    // The surface borrows the memory of `straight`, which must outlive it.
    const Surface surface{SDL_CreateRGBSurfaceWithFormatFrom(
        straight.data(), size.width, size.height, 32, size.width * kPixelBytes, SDL_PIXELFORMAT_RGBA32)};
    return !pixels.empty() && surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

} // namespace ct::platform
