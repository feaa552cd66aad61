/*
 * Turns a caption into styled text, shapes it to the box and draws it. The work is done late and
 * kept: Resolved translates and parses again only when the caption or the language has changed,
 * and Fit shapes again only when that, the colour or the room has changed. Measuring uses a block
 * of its own at full font size, while drawing and carets use the fitted `block`, so they must go
 * through Fit first.
 */
#include "engine/ui/widgets/label.h"

#include "engine/base/run_static.h"
#include "engine/render/draw_list.h"
#include "engine/templates/component_type.h"

namespace ct {

REGISTER_COMPONENT(Label, Graphic)
REGISTER_TAG("label", Box, Label)

namespace {

constexpr float kRoundingSlack = 0.5f;
constexpr float kLineSlack = 0.25f; // of the font size: a line is that much taller than its letters
constexpr float kShrinkStep = 0.94f;

struct Language {
    std::function<std::string(std::string_view)> translate;
    // A label whose `resolvedFor` differs from this resolves its text again. It counts up from 0,
    // so -1 always forces that.
    int revision = 0;
};

RunStatic<Language> language;

platform::TextAlign TextAlignOf(Align align)
{
    using enum platform::TextAlign;
    return align == Align::Start ? Left : align == Align::End ? Right : Center;
}

} // namespace

bool FromText(std::string_view text, Caption& caption)
{
    // "@shop" becomes the key "shop"; a text without the sign is kept as it is.
    const bool isKey = text.starts_with('@');
    caption = {std::string(text.substr(isKey ? 1 : 0)), isKey ? Caption::Kind::Key : Caption::Kind::Text};
    return true;
}

void Label::SetTranslator(std::function<std::string(std::string_view)> translator)
{
    language->translate = std::move(translator);
    Relabel();
}

void Label::Relabel()
{
    ++language->revision;
    Box::InvalidateAll();
}

void Label::SetCaption(Caption caption)
{
    if (caption == text)
        return;
    text = std::move(caption);
    Changed();
}

void Label::SetColor(Color newColor)
{
    // The colour is part of the shaped block, so it must be shaped again, but its size stays and
    // the layout need not hear of it.
    if (std::exchange(color, newColor) != newColor)
        fittedTo.reset();
}

void Label::Changed()
{
    resolvedFor = -1;
    Get<Box>()->Invalidate();
}

const StyledText& Label::Resolved()
{
    if (std::exchange(resolvedFor, language->revision) != language->revision) {
        std::string source = text.value;
        if (text.kind == Caption::Kind::Key && language->translate)
            Guarded(this, [&] { source = language->translate(text.value); });
        // Plain text is parsed for markup only if `rich` is set; a translated key is always
        // parsed.
        resolved = rich || text.kind != Caption::Kind::Text ? ParseMarkup(source) : StyledText{source};
        fittedTo.reset();
    }
    return resolved;
}

Vec2 Label::Shape(TextBlock& target, float size, float width)
{
    platform::TextStyle style{
        .fontSize = size, .align = TextAlignOf(align), .color = color, .bold = bold, .lineSpacing = lineSpacing};
    if (outline) {
        style.outlineWidth = size * outlineWidth;
        style.outlineColor = *outline;
    }
    // The outline sticks out on both sides. At size 40 and outlineWidth 0.1 it takes 8, so a width
    // of 200 leaves 192 for wrapping.
    const float reach = 2 * style.outlineWidth;
    const StyledText& styled = Resolved();
    target.Set(styled.text, style, styled.spans);
    // Shaped unwrapped first and wrapped only if too wide. The slack keeps a box rounded slightly
    // below its text's width from breaking the line.
    if (wrap && target.Metrics().size.x + reach > width + kRoundingSlack) {
        style.wrapWidth = std::max(std::round(width - reach), 1.0f);
        target.Set(styled.text, style, styled.spans);
    }
    return target.Metrics().size + Vec2{reach, 0};
}

Vec2 Label::PreferredSize()
{
    TextBlock probe;
    return Shape(probe, fontSize, std::numeric_limits<float>::infinity());
}

float Label::MeasureHeight(float width)
{
    TextBlock probe;
    return Shape(probe, fontSize, width).y;
}

bool Label::TryFontSize(float size, Vec2 room)
{
    const Vec2 taken = Shape(block, size, room.x);
    // Shape lets an unwrapped line run half a unit over, and rounding the wrap width can add as
    // much, hence twice the slack. A size that splits a word does not fit either.
    return taken.x <= room.x + 2 * kRoundingSlack && taken.y <= room.y + size * kLineSlack
        && !block.Metrics().splitsWord;
}

void Label::Fit()
{
    const Vec2 room = Get<Box>()->ContentRect().Size();
    // Must come before the test below, since Resolved clears `fittedTo` when the text has changed.
    const bool isEmpty = Resolved().text.empty();
    if (fittedTo && Distance(*fittedTo, room) < kRoundingSlack)
        return;
    fittedTo = room;
    // From 40 the sizes go 37, 34, 31 and so on. Rounding down takes off at least one whole step,
    // so the loop ends; the last size tried stays in `block` even if it overflows.
    for (float size = fontSize;; size = std::max(std::floor(size * kShrinkStep), minFontSize)) {
        overflows = !TryFontSize(size, room) && !isEmpty;
        if (!overflows || size <= std::max(minFontSize, 1.0f))
            break;
    }
}

bool Label::Overflows()
{
    Fit();
    return overflows;
}

Vec2 Label::TopLeft()
{
    Fit();
    const float reach = block.Style().outlineWidth;
    const Rect room = Edges{reach, 0, reach, 0}.Inside(Get<Box>()->ContentRect());
    const Vec2 spare = room.Size() - block.Metrics().size;
    return {room.min.x + spare.x * Lead(align), room.max.y - spare.y * Lead(valign)};
}

std::vector<platform::Caret> Label::Carets()
{
    // TopLeft fits the text, so it has to run before `block` is read.
    const Vec2 corner = TopLeft();
    std::vector<platform::Caret> carets = platform::CaretPositions(block.Text(), block.Style());
    for (platform::Caret& caret : carets)
        caret.top = corner + Vec2{caret.top.x, -caret.top.y};
    return carets;
}

void Label::Draw(DrawList& list, const Affine& world, Color tint)
{
    // Asked before fitting, so a label out of view costs no shaping. The margin allows for text
    // that sticks out of its box.
    if (!list.Sees(Get<Box>()->LocalRect().Grown(fontSize), world))
        return;
    const Vec2 corner = TopLeft();
    list.AddText(block, corner, world, tint);
}

} // namespace ct
