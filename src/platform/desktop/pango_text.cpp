/*
 * Lays out, measures and paints text with Pango and cairo. Measuring, painting and finding carets
 * each build a short-lived ShapedText, which sets up one Pango layout at a fixed size and then
 * answers a single question about it. Results are scaled from layout pixels to the caller's units
 * and counted from the top left of the logical text box. The layouts share one Pango context,
 * created on first use, and a counter of how many were built.
 */
#include "platform/desktop/owned.h"
#include "platform/text.h"

#include <pango/pangocairo.h>

#include <string>

namespace ct::platform {
namespace {

constexpr const char* kFont = "Quicksand, M PLUS 1 Bold";
// Everything is laid out at one size and scaled: Pango loads each font once, and lines break alike at any scale.
constexpr float kLayoutSize = 64;
// The face is at its heaviest already, so bold is a stroke around it. In layout pixels.
constexpr float kBoldStroke = 2;
// Lets a text fit into exactly the width that was measured for it.
constexpr float kWrapSlack = 0.05f;
constexpr float kWidestWrap = 1e6f;
constexpr float kLargestBitmap = 8192;

int64_t shapedTexts = 0;

PangoContext* Context()
{
    static PangoContext* const context = [] {
        PangoContext* created = pango_font_map_create_context(pango_cairo_font_map_get_default());
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options{cairo_font_options_create()};
        // The layout is drawn at many scales, so hinting and rounding, which fit one pixel grid,
        // are off; otherwise measured widths would not match the painted text.
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(created, options.get());
        pango_context_set_round_glyph_positions(created, false);
        pango_context_set_language(created, pango_language_from_string("en"));

        const Owned<PangoFontDescription, pango_font_description_free> font{pango_font_description_from_string(kFont)};
        pango_font_description_set_absolute_size(font.get(), kLayoutSize * PANGO_SCALE);
        pango_context_set_font_description(created, font.get());
        return created;
    }();
    return context;
}

/// Byte for byte, so that spans and carets keep their places.
std::string Printable(std::string_view text)
{
    std::string result(text);
    const char* const end = result.data() + result.size();
    // Validation stops at the first bad byte, which becomes a question mark, and resumes there. A
    // lone 0xFF between a and b gives "a?b", still 3 bytes; zero bytes are replaced too.
    for (const char* rest = result.data(); !g_utf8_validate(rest, end - rest, &rest);)
        result[static_cast<size_t>(rest - result.data())] = '?';
    return result;
}

PangoAlignment Alignment(TextAlign align)
{
    return align == TextAlign::Left  ? PANGO_ALIGN_LEFT
        : align == TextAlign::Center ? PANGO_ALIGN_CENTER
                                     : PANGO_ALIGN_RIGHT;
}

void SetColor(cairo_t* canvas, Color color)
{
    cairo_set_source_rgba(canvas, color.r, color.g, color.b, color.a);
}

Bitmap ToBitmap(cairo_surface_t* surface)
{
    cairo_surface_flush(surface);
    Bitmap bitmap = Bitmap::Filled({cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface)});
    const auto* argb = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
    // Each pixel is one native 32-bit number with alpha on top, already multiplied into the
    // colour: 0x80402010 becomes {0x40, 0x20, 0x10, 0x80}. Rows of this format have no gaps, so a
    // single pass covers them.
    std::transform(argb, argb + bitmap.pixels.size(), bitmap.pixels.begin(),
        [](uint32_t p) { return Rgba{uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p), uint8_t(p >> 24)}; });
    return bitmap;
}

// One text laid out in Pango. It refers to the caller's style and spans without copying them, so
// it must not outlive the call that made it.
class ShapedText {
public:
    ShapedText(std::string_view source, const TextStyle& style, std::span<const TextSpan> spans)
        : text(Printable(source))
        , style(style)
        , spans(spans)
        , scale(std::max(style.fontSize, 1e-4f) / kLayoutSize)
    {
        ++shapedTexts;
        pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
        pango_layout_set_alignment(layout.get(), Alignment(style.align));
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        if (style.wrapWidth > 0) {
            // At a font size of 32 the scale is 0.5, so a wrap width of 100 becomes 200.05 layout
            // pixels. The upper bound keeps the Pango units, 1024 to the pixel, within an int.
            const float width = std::min(style.wrapWidth / scale + kWrapSlack, kWidestWrap);
            pango_layout_set_width(layout.get(), pango_units_from_double(width));
        }
        if (style.lineSpacing != 1)
            pango_layout_set_line_spacing(layout.get(), style.lineSpacing);
        // Has to precede the measuring, because letter spacing changes widths and line breaks.
        SetAttributes();
        pango_layout_get_extents(layout.get(), nullptr, &box);
    }

    TextMetrics Metrics() const
    {
        return {ToUnits(box).Size(), pango_layout_get_line_count(layout.get()), SplitsWord()};
    }

    std::vector<Caret> Carets() const
    {
        int count = 0;
        // There is one entry per character and one more for the end, so an empty text still has a
        // caret. With a two-byte second letter, "añ" has carets at bytes 0, 1 and 3.
        const PangoLogAttr* places = pango_layout_get_log_attrs_readonly(layout.get(), &count);
        std::vector<Caret> carets;
        const char* character = text.c_str();
        for (int i = 0; i < count; ++i, character = g_utf8_next_char(character)) {
            if (!places[i].is_cursor_position)
                continue;
            const int byte = static_cast<int>(character - text.c_str());
            PangoRectangle cursor;
            pango_layout_get_cursor_pos(layout.get(), byte, &cursor, nullptr);
            carets.push_back({static_cast<size_t>(byte), ToUnits(cursor).min, ToUnits(cursor).Height()});
        }
        return carets;
    }

    TextImage Paint(float pixelsPerUnit) const
    {
        PangoRectangle ink;
        pango_layout_get_extents(layout.get(), &ink, nullptr);
        if (ink.width <= 0 || ink.height <= 0 || !(pixelsPerUnit > 0))
            return {Metrics()};

        // The bitmap starts on a whole pixel of the text box and keeps a clear rim for filtering.
        const Rect covered = ToUnits(ink).Grown(style.outlineWidth + kBoldStroke * scale);
        // Lowers the density for huge texts: 10000 units at 1 pixel per unit come down to 0.8188,
        // or 8188 pixels. The 4 pixels held back are for rounding and the rim.
        const float density
            = std::min(pixelsPerUnit, (kLargestBitmap - 4) / std::max(covered.Width(), covered.Height()));
        const Rect pixels{{std::floor(covered.min.x * density) - 1, std::floor(covered.min.y * density) - 1},
            {std::ceil(covered.max.x * density) + 1, std::ceil(covered.max.y * density) + 1}};

        const Owned<cairo_surface_t, cairo_surface_destroy> surface{cairo_image_surface_create(
            CAIRO_FORMAT_ARGB32, static_cast<int>(pixels.Width()), static_cast<int>(pixels.Height()))};
        const Owned<cairo_t, cairo_destroy> canvas{cairo_create(surface.get())};
        // cairo applies these in reverse: a point is taken relative to the text box's corner,
        // scaled to bitmap pixels and then shifted to the bitmap's corner.
        cairo_translate(canvas.get(), -pixels.min.x, -pixels.min.y);
        cairo_scale(canvas.get(), scale * density, scale * density);
        cairo_translate(canvas.get(), -pango_units_to_double(box.x), -pango_units_to_double(box.y));
        cairo_set_line_join(canvas.get(), CAIRO_LINE_JOIN_ROUND);
        // Half of the outline's stroke lies inside the letters and is covered by painting them
        // afterwards.
        PaintOutline(canvas.get());
        PaintLetters(canvas.get());
        return {Metrics(), ToBitmap(surface.get()), {pixels.min / density, pixels.max / density}};
    }

private:
    Rect ToUnits(const PangoRectangle& r) const
    {
        const auto units = [this](int x, int y) { return Vec2{float(x), float(y)} * (scale / PANGO_SCALE); };
        return Rect::FromSize(units(r.x - box.x, r.y - box.y), units(r.width, r.height));
    }

    void SetAttributes()
    {
        const Owned<PangoAttrList, pango_attr_list_unref> list{pango_attr_list_new()};
        // Cuts a range to the text, so 3 to 9 in a text of 5 bytes becomes 3 to 5, and a reversed
        // range becomes empty. The list takes ownership of the attribute.
        const auto add = [&](PangoAttribute* attribute, size_t begin, size_t end) {
            attribute->start_index = static_cast<guint>(std::min(begin, text.size()));
            attribute->end_index = static_cast<guint>(std::clamp<size_t>(end, attribute->start_index, text.size()));
            pango_attr_list_insert(list.get(), attribute);
        };
        // The stroke thickens a letter by 1 layout pixel on either side, so bold letters are set 2
        // pixels further apart.
        const int boldSpacing = pango_units_from_double(kBoldStroke);
        add(pango_attr_insert_hyphens_new(false), 0, text.size());
        if (style.bold)
            add(pango_attr_letter_spacing_new(boldSpacing), 0, text.size());
        for (const TextSpan& span : spans) {
            // Only ends the runs at the span's edges; PaintLetters picks the colour.
            add(pango_attr_foreground_new(static_cast<guint16>(&span - spans.data()), 0, 0), span.begin, span.end);
            if (span.bold)
                add(pango_attr_letter_spacing_new(boldSpacing), span.begin, span.end);
        }
        pango_layout_set_attributes(layout.get(), list.get());
    }

    bool SplitsWord() const
    {
        if (!pango_layout_is_wrapped(layout.get()))
            return false;
        int count = 0;
        const PangoLogAttr* places = pango_layout_get_log_attrs_readonly(layout.get(), &count);
        // Starts at the second line. A line that neither opens a paragraph nor begins at a
        // permitted break was cut inside a word. Line starts are counted in bytes but places in
        // characters, hence the conversion.
        for (const GSList* item = pango_layout_get_lines_readonly(layout.get())->next; item; item = item->next) {
            const auto* line = static_cast<const PangoLayoutLine*>(item->data);
            if (!line->is_paragraph_start && !places[g_utf8_strlen(text.c_str(), line->start_index)].is_line_break)
                return true;
        }
        return false;
    }

    // Where spans overlap, the last one with a colour wins, while bold adds up: with a bold span 0
    // to 5 and a red one 3 to 8, byte 4 is red and bold.
    TextSpan LookAt(size_t byte) const
    {
        TextSpan look{.color = style.color, .bold = style.bold};
        for (const TextSpan& span : spans) {
            if (span.begin <= byte && byte < span.end)
                look = {.color = span.color.value_or(*look.color), .bold = look.bold || span.bold};
        }
        return look;
    }

    void PaintOutline(cairo_t* canvas) const
    {
        if (style.outlineWidth <= 0)
            return;
        pango_cairo_layout_path(canvas, layout.get());
        SetColor(canvas, style.outlineColor);
        // The stroke is centred on the letter's edge, so its width is doubled: 1 unit at a scale
        // of 0.5 is a stroke of 4 layout pixels, 2 of them outside. Bold letters reach 1 pixel
        // further, which the extra 2 make up for.
        cairo_set_line_width(canvas, 2 * style.outlineWidth / scale + (style.bold ? kBoldStroke : 0));
        cairo_stroke(canvas);
    }

    /// As paths, since cairo's glyph cache would snap each letter to a whole pixel, off its outline.
    void PaintLetters(cairo_t* canvas) const
    {
        const Owned<PangoLayoutIter, pango_layout_iter_free> position{pango_layout_get_iter(layout.get())};
        cairo_set_line_width(canvas, kBoldStroke);
        do {
            const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(position.get());
            // A line's end has no run; continue still evaluates the loop condition and so
            // advances.
            if (!run)
                continue;
            PangoRectangle extent;
            pango_layout_iter_get_run_extents(position.get(), nullptr, &extent);
            cairo_move_to(canvas, pango_units_to_double(extent.x),
                pango_units_to_double(pango_layout_iter_get_baseline(position.get())));
            pango_cairo_glyph_string_path(canvas, run->item->analysis.font, run->glyphs);

            // Runs end at span edges, so the look of a run's first byte holds for the whole run.
            const TextSpan look = LookAt(static_cast<size_t>(run->item->offset));
            SetColor(canvas, *look.color);
            if (look.bold)
                cairo_stroke_preserve(canvas);
            cairo_fill(canvas);
        } while (pango_layout_iter_next_run(position.get()));
    }

    std::string text;
    const TextStyle& style;
    std::span<const TextSpan> spans;
    float scale;
    Owned<PangoLayout, g_object_unref> layout{pango_layout_new(Context())};
    PangoRectangle box{};
};

} // namespace

TextMetrics MeasureText(std::string_view text, const TextStyle& style, std::span<const TextSpan> spans)
{
    return ShapedText(text, style, spans).Metrics();
}

TextImage PaintText(std::string_view text, const TextStyle& style, std::span<const TextSpan> spans, float pixelsPerUnit)
{
    return ShapedText(text, style, spans).Paint(pixelsPerUnit);
}

std::vector<Caret> CaretPositions(std::string_view text, const TextStyle& style)
{
    return ShapedText(text, style, {}).Carets();
}

int64_t ShapedTextCount()
{
    return shapedTexts;
}

} // namespace ct::platform
