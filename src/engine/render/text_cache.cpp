/*
 * Measures and paints texts through the platform, and finds earlier results again by a key built
 * from text, style, spans and scale. Sizes are kept by value, but bitmaps only by weak pointer,
 * since TexturePages owns them once Paint has placed them. Each map is emptied outright when it
 * reaches the limit.
 */
#include "engine/render/text_cache.h"

#include "engine/base/run_static.h"
#include "engine/render/text_block.h"
#include "platform/platform.h"

#include <fmt/format.h>

namespace ct {
namespace {

constexpr size_t kMostRemembered = 8192;

RunStatic<TextCache> shared;

std::string KeyOf(const TextBlock& text, float scale)
{
    const platform::TextStyle& style = text.Style();
    std::string key;
    const auto add = [&key](auto... values) { (key.append(reinterpret_cast<char*>(&values), sizeof values), ...); };
    // The span count keeps keys apart: each span adds the same number of bytes, so the count fixes
    // where the text begins.
    add(scale, style.fontSize, style.wrapWidth, style.align, style.color, style.bold, style.lineSpacing,
        style.outlineWidth, style.outlineColor, text.Spans().size());
    for (const platform::TextSpan& span : text.Spans())
        add(span.begin, span.end, span.color.value_or(style.color), span.bold);
    return key + text.Text();
}

platform::Bitmap Bordered(const platform::Bitmap& bitmap)
{
    const auto [width, height] = bitmap.size;
    platform::Bitmap bordered = platform::Bitmap::Filled({width + 2, height + 2});
    // A row of 3 becomes a row of 5, so the first pixel lands at index 6, inside the border.
    for (int y = 0; y < height; ++y)
        std::copy_n(bitmap.pixels.begin() + y * width, width, bordered.pixels.begin() + (y + 1) * (width + 2) + 1);
    return bordered;
}

} // namespace

TextCache& TextCache::Shared()
{
    return *shared;
}

platform::TextMetrics TextCache::Measure(const TextBlock& text)
{
    if (measured.size() >= kMostRemembered)
        measured.clear();
    const auto [entry, isNew] = measured.try_emplace(KeyOf(text, 1));
    if (isNew)
        entry->second = platform::MeasureText(text.Text(), text.Style(), text.Spans());
    return entry->second;
}

std::shared_ptr<PaintedText> TextCache::Paint(const TextBlock& text, float scale)
{
    if (painted.size() >= kMostRemembered)
        painted.clear();
    std::weak_ptr<PaintedText>& known = painted[KeyOf(text, scale)];
    if (auto stillPlaced = known.lock())
        return stillPlaced;

    const auto result = std::make_shared<PaintedText>();
    known = result;
    // Keeps the scale asked for even if the bitmap is painted smaller below, so that IsAt still
    // matches and TextBlock does not keep asking.
    result->scale = scale;
    if (platform::Current().renderer->IsNull()) {
        result->area = {{}, text.Metrics().size};
        TexturePages::Shared().Place(result, Bordered({}));
        return result;
    }
    constexpr float kLargest = TexturePages::kPageSize - 16;
    const Rect reach = Rect{{}, text.Metrics().size}.Grown(text.Style().outlineWidth + text.Style().fontSize);
    // Place gives no texture to a bitmap larger than a page. A reach of 4064 asked for at scale 2
    // is painted at 2032 / 4064 = 0.5.
    const float fittingScale = std::min(scale, kLargest / std::max(reach.Width(), reach.Height()));
    const auto image = platform::PaintText(text.Text(), text.Style(), text.Spans(), fittingScale);
    result->area = image.area;
    TexturePages::Shared().Place(result, Bordered(image.bitmap));
    return result;
}

} // namespace ct
