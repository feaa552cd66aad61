#pragma once

#include "platform/text.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ct {

struct PaintedText;

/// A styled text that is shaped and painted only when asked, and then only once for as long as it stays the same.
class TextBlock {
public:
    void Set(std::string_view text, const platform::TextStyle& style, std::span<const platform::TextSpan> spans = {});

    const std::string& Text() const { return text; }
    const platform::TextStyle& Style() const { return style; }
    const std::vector<platform::TextSpan>& Spans() const { return spans; }
    const platform::TextMetrics& Metrics() const;

    /// Its bitmap for `scale` pixels to a unit. While the scale keeps changing, as in a popup that pops, one
    /// bitmap of at least `usualScale` is stretched instead.
    const PaintedText& Painted(float scale, float usualScale);

private:
    std::string text;
    platform::TextStyle style;
    std::vector<platform::TextSpan> spans;
    mutable std::optional<platform::TextMetrics> metrics;
    std::weak_ptr<PaintedText> painted;
    float lastScale = 0;
};

} // namespace ct
