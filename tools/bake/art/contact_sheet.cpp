/*
 * Draws pictures side by side on one labelled sheet, using cairo. WriteContactSheet renders the
 * drawings at the sheet's zoom, and Arrange places their frames in rows, which also yields the
 * sheet's height. Draw then paints each frame, picture, pivot and name. Drawings, pictures and
 * places are matched by index throughout, so their order must not change in between.
 */
#include "art/contact_sheet.h"

#include <cmath>
#include <memory>
#include <utility>

#include <cairo.h>

#include "art/picture.h"

namespace ct::bake {
namespace {

constexpr int kGap = 14, kLabelHeight = 18, kFontSize = 13, kLetterWidth = 7;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

Surface NewSurface(int width, int height)
{
    return {cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy};
}

Surface ToSurface(const Bitmap& bitmap)
{
    Surface surface = NewSurface(bitmap.Width, bitmap.Height);
    auto* argb = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface.get()));
    // Cairo wants colours multiplied by alpha, while Texel holds them straight: red 255 at alpha
    // 128 becomes 0x80800000. Rows of 4-byte pixels have no padding, so one running pointer covers
    // them all.
    for (const auto [r, g, b, a] : bitmap.Texels)
        *argb++ = uint32_t(a) << 24 | r * a / 255 << 16 | g * a / 255 << 8 | b * a / 255;
    // Cairo has to be told that its pixels were changed from outside.
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

/// Where each picture's frame goes, in rows; returns the height of them all.
int Arrange(const std::vector<Drawing>& drawings, const std::vector<Picture>& pictures, const ContactSheetStyle& style,
    std::vector<Box>& places)
{
    int x = kGap, y = kGap, rowHeight = 0;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const float width = pictures[i].Frame.Width * style.Zoom, height = pictures[i].Frame.Height * style.Zoom;
        // The wider of picture and name counts. A name of 10 letters takes 70, so a picture 40
        // wide still moves x on by 70 + 14 = 84.
        const int room = std::max<int>(width, drawings[i].Name.size() * kLetterWidth) + kGap;
        // The first in a row stays there even if it is too wide, as a new row would give it no
        // more room.
        if (x > kGap && x + room > style.Width) {
            x = kGap;
            // Moves down by the finished row's height and starts the next row at zero.
            y += std::exchange(rowHeight, 0);
        }
        places.push_back({float(x), float(y), width, height});
        x += room;
        rowHeight = std::max<int>(rowHeight, height + kLabelHeight + kGap);
    }
    return y + rowHeight;
}

void Draw(
    cairo_t* canvas, const std::string& name, const Picture& picture, const Box& place, const ContactSheetStyle& style)
{
    const double ink = style.Dark ? 1 : 0.15;
    cairo_set_source_rgba(canvas, 1, 1, 1, 0.12);
    cairo_rectangle(canvas, place.Left, place.Top, place.Width, place.Height);
    cairo_fill(canvas);

    // The drawing's origin on the sheet. With a frame starting at -10, zoom 2 and a place at 14,
    // it lies at 34; a picture trimmed to start at -4 is then painted from 26.
    const double pivotX = place.Left - picture.Frame.Left * style.Zoom,
                 pivotY = place.Top - picture.Frame.Top * style.Zoom;
    // Whole pixels keep the picture from being blurred. The temporary surface may go at the end of
    // this statement, because the canvas holds its own reference.
    cairo_set_source_surface(canvas, ToSurface(picture.Image).get(),
        std::round(pivotX + picture.Trimmed.Left * style.Zoom), std::round(pivotY + picture.Trimmed.Top * style.Zoom));
    cairo_paint(canvas);
    // A small magenta mark on the pivot, painted last so that the picture does not hide it.
    cairo_set_source_rgba(canvas, 1, 0, 1, 0.7);
    cairo_rectangle(canvas, pivotX - 1, pivotY - 1, 2, 2);
    cairo_fill(canvas);

    cairo_set_source_rgb(canvas, ink, ink, ink);
    // Text is placed by its baseline, 15 below the frame and so within the label's height of 18.
    cairo_move_to(canvas, place.Left, place.Top + place.Height + kFontSize + 2);
    cairo_show_text(canvas, name.c_str());
}

} // namespace

void WriteContactSheet(std::vector<Drawing> drawings, const ContactSheetStyle& style, const fs::path& file)
{
    if (drawings.empty())
        Fail("there is no data-sprite in those files");
    std::vector<Picture> pictures(drawings.size());
    InParallel(drawings.size(), [&](size_t i) {
        // Rendering at the zoom makes one texel one pixel of the sheet, so Draw never has to
        // scale. The drawings are this function's own copy.
        drawings[i].Scale = style.Zoom;
        pictures[i] = Render(drawings[i]);
    });

    std::vector<Box> places;
    // Arrange has to run first, as the height depends on it; it fills the places on the way.
    const Surface sheet = NewSurface(style.Width, Arrange(drawings, pictures, style, places));
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(sheet.get()), cairo_destroy);
    const double paper = style.Dark ? 0.3 : 0.86;
    cairo_set_source_rgb(canvas.get(), paper, paper * 0.95, paper * 0.88);
    cairo_paint(canvas.get());
    cairo_select_font_face(canvas.get(), "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(canvas.get(), kFontSize);
    for (size_t i = 0; i < pictures.size(); ++i)
        Draw(canvas.get(), drawings[i].Name, pictures[i], places[i], style);

    // A bare file name has no parent folder to create until it is made absolute.
    fs::create_directories(fs::absolute(file).parent_path());
    if (cairo_surface_write_to_png(sheet.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        Fail("cannot write {}", file.string());
}

} // namespace ct::bake
