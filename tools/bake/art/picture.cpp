/*
 * Renders a drawing to a bitmap with librsvg and cairo, and keeps the result in a cache under the
 * drawing's fingerprint. On a miss the area to render is the drawing's frame or, without one, a
 * box found by measuring the ink. That area is rasterised and then usually trimmed to its visible
 * texels, with the box in drawing units kept in step with the bitmap.
 */
#include "art/picture.h"

#include <cmath>
#include <cstring>
#include <memory>

#include <librsvg/rsvg.h>

#include "support.h"

namespace ct::bake {
namespace {

constexpr int kRendererVersion = 1; // raise it when the same drawing should give other texels
constexpr int kLargestCanvas = 8192;
constexpr float kMarginForBlur = 16;
constexpr float kRoughSize = 300;

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

// The error is taken by reference because callers pass it beside the very call that sets it.
// Arguments are evaluated in no fixed order, so a copy could be made while it is still null.
void Check(bool succeeded, GError* const& error)
{
    if (!succeeded)
        Fail("{}", error ? error->message : "cannot be rendered");
}

Handle Open(const Drawing& drawing, const Box& view)
{
    // With preserveAspectRatio "none" the view fills the whole bitmap even where rounding to whole
    // texels has changed its proportions slightly.
    const std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="{} {} {} {}" )"
        R"(preserveAspectRatio="none">{}</svg>)",
        view.Left, view.Top, view.Width, view.Height, drawing.Svg);
    GError* error = nullptr;
    Handle handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    Check(handle != nullptr, error);
    return handle;
}

Box Widened(const Box& box, float margin, float scale)
{
    // Edges land on whole texels. At scale 2 with margin 16, a left of 3.3 becomes -12.7, then
    // floor(-25.4) / 2 = -13. Position and size are both rounded down, so the right and bottom
    // edges can lose up to two texels, which the margin has to cover.
    const auto snapped = [&](float pixels) { return std::floor(pixels * scale) / scale; };
    return {snapped(box.Left - margin), snapped(box.Top - margin), snapped(box.Width + 2 * margin),
        snapped(box.Height + 2 * margin)};
}

Texel Unpremultiplied(uint32_t argb)
{
    const uint32_t alpha = argb >> 24;
    // Cairo stores colours multiplied by alpha; this divides it out, rounding to nearest: 64 at
    // alpha 128 gives (16320 + 64) / 128 = 128. It must not be called at alpha 0, hence the test
    // below.
    const auto channel = [&](int shift) { return uint8_t(((argb >> shift & 255) * 255 + alpha / 2) / alpha); };
    return alpha == 0 ? Texel{} : Texel{channel(16), channel(8), channel(0), uint8_t(alpha)};
}

Bitmap Rasterise(const Drawing& drawing, const Box& view, float scale)
{
    const int width = std::lround(view.Width * scale), height = std::lround(view.Height * scale);
    if (std::min(width, height) < 1 || std::max(width, height) > kLargestCanvas)
        Fail("{} x {} texels is no size for a picture", width, height);
    // Cairo draws straight into this zeroed, and so transparent, memory. It is declared before the
    // surface and the canvas so that it outlives both.
    std::vector<uint32_t> argb(size_t(width) * height);
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create_for_data(
            reinterpret_cast<uint8_t*>(argb.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    GError* error = nullptr;
    Check(rsvg_handle_render_document(Open(drawing, view).get(), canvas.get(), &viewport, &error), error);
    // Cairo may hold drawing back; the texels may be read directly only after a flush.
    cairo_surface_flush(surface.get());
    Bitmap bitmap(width, height);
    std::ranges::transform(argb, bitmap.Texels.begin(), Unpremultiplied);
    return bitmap;
}

void Trim(Picture& picture)
{
    const Bitmap& image = picture.Image;
    // Right and bottom are exclusive. If no texel is visible they stay 0, so left >= right marks
    // an empty picture.
    int left = image.Width, top = image.Height, right = 0, bottom = 0;
    for (int y = 0; y < image.Height; ++y)
        for (int x = 0; x < image.Width; ++x)
            if (image.At(x, y).A > 0) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x + 1);
                bottom = y + 1;
            }
    if (left >= right)
        Fail("nothing is drawn inside its frame");
    const Box whole = picture.Trimmed;
    // Drawing units per texel: a box 50 wide on 100 texels gives 0.5, so ink in columns 10 to 29
    // moves the left by 5 and makes the width 10.
    const float across = whole.Width / image.Width, down = whole.Height / image.Height;
    picture.Trimmed
        = {whole.Left + left * across, whole.Top + top * down, (right - left) * across, (bottom - top) * down};
    picture.Image = image.Cropped(left, top, right - left, bottom - top);
}

/// A box of whole texels that surely holds all that is drawn.
Box Surroundings(const Drawing& drawing)
{
    // The viewport equals the viewBox given to Open, so the ink comes back in drawing units. The
    // id "drawing" is that of the group that ArtLibrary wraps around each drawing.
    const RsvgRectangle viewport{0, 0, 100, 100};
    RsvgRectangle ink{};
    GError* error = nullptr;
    Check(rsvg_handle_get_geometry_for_layer(
              Open(drawing, {0, 0, 100, 100}).get(), "#drawing", &viewport, &ink, nullptr, &error),
        error);
    Box box = Widened({float(ink.x), float(ink.y), float(ink.width), float(ink.height)}, kMarginForBlur, drawing.Scale);
    // That box ignores clipping and can be vast, so a rough rendering narrows it down.
    if (const float rough = kRoughSize / std::max(box.Width, box.Height); rough < drawing.Scale / 2) {
        Picture sketch{box, box, Rasterise(drawing, box, rough)};
        Trim(sketch);
        box = Widened(sketch.Trimmed, 2 / rough, drawing.Scale);
    }
    return box;
}

Picture RenderAfresh(const Drawing& drawing)
try {
    const Box view = drawing.Frame ? *drawing.Frame : Surroundings(drawing);
    Picture picture{view, view, Rasterise(drawing, view, drawing.Scale)};
    // Only a drawing that fills a given frame keeps its empty border. Without a frame, the trimmed
    // box becomes the frame below, so that line has to come after Trim.
    if (!drawing.FillsFrame || !drawing.Frame)
        Trim(picture);
    picture.Frame = drawing.Frame.value_or(picture.Trimmed);
    return picture;
} catch (const std::exception& error) {
    Fail("{}: {}", drawing.Name, error.what());
}

} // namespace

std::string Fingerprint(const Drawing& drawing)
{
    const Box frame = drawing.Frame.value_or(Box{});
    // Name, atlas and slice are left out because they do not alter the texels. A missing frame
    // counts as an empty one, which cannot be confused with a real frame, as Rasterise refuses
    // that size.
    return fmt::format("{} {} {} {} {} {} {} {}", kRendererVersion, frame.Left, frame.Top, frame.Width, frame.Height,
        drawing.Scale, drawing.FillsFrame, Hash(drawing.Svg));
}

Picture Render(const Drawing& drawing)
{
    std::array<Box, 2> boxes;
    // An entry holds the raw bytes of two boxes, then the PNG. A change to Box or to this order
    // makes old entries unreadable, so kRendererVersion must then be raised. On a hit the lambda
    // does not run, which is why the boxes are read back from the stored bytes.
    const std::string stored = Cached(Fingerprint(drawing), [&] {
        const Picture picture = RenderAfresh(drawing);
        boxes = {picture.Trimmed, picture.Frame};
        return std::string(reinterpret_cast<const char*>(&boxes), sizeof boxes) + picture.Image.ToPng();
    });
    Bitmap image = Bitmap::FromPng(std::string_view(stored).substr(sizeof boxes));
    std::memcpy(&boxes, stored.data(), sizeof boxes);
    return {boxes[0], boxes[1], std::move(image)};
}

} // namespace ct::bake
