/*
 * Holds a text and fetches its size and bitmap from the shared TextCache on demand; a change in
 * Set drops both.
 */
#include "engine/render/text_block.h"

#include "engine/render/text_cache.h"

#include <utility>

namespace ct {

void TextBlock::Set(
    std::string_view newText, const platform::TextStyle& newStyle, std::span<const platform::TextSpan> newSpans)
{
    if (newText == text && newStyle == style && std::ranges::equal(newSpans, spans))
        return;
    text = newText;
    style = newStyle;
    spans.assign(newSpans.begin(), newSpans.end());
    metrics.reset();
    painted.reset();
}

const platform::TextMetrics& TextBlock::Metrics() const
{
    if (!metrics)
        metrics = TextCache::Shared().Measure(*this);
    return *metrics;
}

const PaintedText& TextBlock::Painted(float scale, float usualScale)
{
    // Settled means the same scale twice running. With a usual scale of 2, asking for 1.1 and then
    // 1.2 keeps one bitmap at 2; asking for 1.2 again repaints at 1.2.
    const bool settled = std::exchange(lastScale, scale) == scale;
    std::shared_ptr<PaintedText> current = painted.lock();
    if (!current || (settled && !current->IsAt(scale)))
        painted = current = TextCache::Shared().Paint(*this, settled ? scale : std::max(scale, usualScale));
    TexturePages::Shared().MarkUsed(*current);
    return *current;
}

} // namespace ct
