#pragma once

#include "engine/render/texture_pages.h"
#include "platform/text.h"

#include <string>
#include <unordered_map>

namespace ct {

class TextBlock;

struct PaintedText : Patch {
    Rect area; ///< From the text box's top left, y down.
    float scale = 1;

    bool IsAt(float otherScale) const { return std::abs(otherScale - scale) < scale * 0.002f; }
};

/// The sizes and bitmaps of recent texts.
class TextCache {
public:
    static TextCache& Shared();

    platform::TextMetrics Measure(const TextBlock& text);
    std::shared_ptr<PaintedText> Paint(const TextBlock& text, float scale);

private:
    std::unordered_map<std::string, platform::TextMetrics> measured;
    std::unordered_map<std::string, std::weak_ptr<PaintedText>> painted;
};

} // namespace ct
