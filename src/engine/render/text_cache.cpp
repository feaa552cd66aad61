#include "engine/render/text_cache.h"

#include "engine/base/run_static.h"
#include "engine/render/text_block.h"
#include "platform/platform.h"

#include <fmt/format.h>

namespace ct {
namespace {

constexpr size_t kMostMeasurements = 8192;

RunStatic<TextCache> shared;

std::string KeyOf(const TextBlock& text, float scale)
{
    const platform::TextStyle& style = text.Style();
    std::string key;
    const auto add = [&key](auto... values) { (key.append(reinterpret_cast<char*>(&values), sizeof values), ...); };
    add(scale, style.fontSize, style.wrapWidth, style.align, style.color, style.bold, style.lineSpacing,
        style.outlineWidth, style.outlineColor, text.Spans().size());
    for (const platform::TextSpan& span : text.Spans())
        add(span.begin, span.end, span.color.value_or(style.color), span.bold);
    return key + text.Text();
}

/// Inside a clear border, so that filtering never picks up what a former tenant left.
platform::Bitmap Bordered(const platform::Bitmap& bitmap)
{
    const auto [width, height] = bitmap.size;
    platform::Bitmap bordered = platform::Bitmap::Filled({width + 2, height + 2});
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
    if (measured.size() >= kMostMeasurements)
        measured.clear();
    const auto [entry, isNew] = measured.try_emplace(KeyOf(text, 1));
    if (isNew)
        entry->second = platform::MeasureText(text.Text(), text.Style(), text.Spans());
    return entry->second;
}

std::shared_ptr<PaintedText> TextCache::Paint(const TextBlock& text, float scale)
{
    const std::string key = KeyOf(text, scale);
    if (const auto known = painted.find(key); known != painted.end())
        return known->second;

    const auto result = std::make_shared<PaintedText>(PaintedText{.scale = scale, .lastUsed = frame});
    const Rect reach = Rect{{}, text.Metrics().size}.Grown(text.Style().outlineWidth + text.Style().fontSize);
    const float fittingScale = std::min(scale, (kPageSize - kCellSize) / std::max(reach.Width(), reach.Height()));
    if (platform::Current().renderer->IsNull()) {
        result->area = {{}, text.Metrics().size};
        Place(*result, {1, 1});
    } else if (const auto image = platform::PaintText(text.Text(), text.Style(), text.Spans(), fittingScale);
        !image.bitmap.pixels.empty() && std::max(image.bitmap.size.width, image.bitmap.size.height) + 2 <= kPageSize) {
        result->area = image.area;
        Place(*result, image.bitmap.size);
        pages[result->page].texture->Update(
            result->cells.x * kCellSize, result->cells.y * kCellSize, Bordered(image.bitmap));
    }
    return painted[key] = result;
}

void TextCache::Place(PaintedText& text, platform::PixelSize size)
{
    const auto cellsFor = [](int texels) { return (texels + 2 + kCellSize - 1) / kCellSize; };
    text.cells = {0, 0, cellsFor(size.width), cellsFor(size.height)};
    if (!TakeRoom(text)) {
        DropUnused();
        while (!TakeRoom(text))
            pages.push_back(
                {platform::Current().renderer->CreateTexture(platform::Bitmap::Filled({kPageSize, kPageSize}))});
    }
    const auto inUv = [](int x, int y) { return Vec2{static_cast<float>(x), static_cast<float>(y)} / kPageSize; };
    text.texture = pages[text.page].texture.get();
    text.uv = Rect::FromSize(
        inUv(text.cells.x * kCellSize + 1, text.cells.y * kCellSize + 1), inUv(size.width, size.height));
}

bool TextCache::TakeRoom(PaintedText& text)
{
    for (text.page = 0; text.page < pages.size(); ++text.page) {
        if (pages[text.page].FindRoom(text.cells)) {
            pages[text.page].Flip(text.cells);
            return true;
        }
    }
    return false;
}

void TextCache::DropUnused()
{
    std::erase_if(painted, [this](const auto& entry) {
        const PaintedText& text = *entry.second;
        const bool unused = text.lastUsed < frame - 1;
        if (unused && text.texture)
            pages[text.page].Flip(text.cells);
        return unused;
    });
}

bool TextCache::Page::FindRoom(platform::PixelRect& cells) const
{
    for (cells.y = 0; cells.y + cells.height <= kCells; ++cells.y) {
        std::bitset<kCells> blocked;
        for (int row = 0; row < cells.height; ++row)
            blocked |= taken[cells.y + row];
        for (int x = 0, free = 0; x < kCells; ++x) {
            free = blocked[x] ? 0 : free + 1;
            if (free == cells.width) {
                cells.x = x + 1 - free;
                return true;
            }
        }
    }
    return false;
}

void TextCache::Page::Flip(const platform::PixelRect& cells)
{
    const auto columns = ~std::bitset<kCells>() >> (kCells - cells.width) << cells.x;
    for (int row = 0; row < cells.height; ++row)
        taken[cells.y + row] ^= columns;
}

} // namespace ct
