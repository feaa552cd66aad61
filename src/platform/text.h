#pragma once

#include "platform/bitmap.h"
#include "platform/geometry.h"

#include <span>
#include <string_view>

/// Shapes and paints text. Lengths are in the unit of the font size, from the text box's top left, y down.
/// The layout does not depend on the scale that it is painted at.
namespace ct::platform {

enum class TextAlign { Left, Center, Right };

struct TextStyle {
    float fontSize = 36;
    float wrapWidth = 0; ///< 0 breaks lines only where the text does.
    TextAlign align = TextAlign::Left; ///< Of the lines against each other; the box always hugs them.
    Color color;
    bool bold = false;
    float lineSpacing = 1; ///< Times the font's own.
    float outlineWidth = 0; ///< Reaches outside the letters and does not count towards the size.
    Color outlineColor{0, 0, 0, 1};

    bool operator==(const TextStyle&) const = default;
};

/// The bytes from `begin` up to `end` look different. Where spans overlap, the later one wins.
struct TextSpan {
    size_t begin = 0;
    size_t end = 0;
    std::optional<Color> color;
    bool bold = false;

    bool operator==(const TextSpan&) const = default;
};

struct TextMetrics {
    Vec2 size;
    int lines = 0;
    bool splitsWord = false; ///< A word was wider than the wrap width and had to be cut.
};

struct TextImage {
    TextMetrics metrics;
    Bitmap bitmap; ///< Empty where nothing shows, as for blanks.
    Rect area; ///< Where the bitmap goes: it covers the ink and outline, not the text box.
};

/// A place where the cursor can stand.
struct Caret {
    size_t byte = 0;
    Vec2 top;
    float height = 0;
};

TextMetrics MeasureText(std::string_view text, const TextStyle& style, std::span<const TextSpan> spans = {});
TextImage PaintText(
    std::string_view text, const TextStyle& style, std::span<const TextSpan> spans, float pixelsPerUnit);
/// In the text's order, from before its first character to after its last.
std::vector<Caret> CaretPositions(std::string_view text, const TextStyle& style);

/// How many texts have been shaped so far, for checking that a still frame shapes none.
int64_t ShapedTextCount();

} // namespace ct::platform
