#pragma once

#include "engine/render/graphic.h"
#include "engine/render/text_block.h"
#include "engine/ui/layout/box.h"
#include "engine/ui/widgets/markup.h"

#include <functional>

namespace ct {

/// What a label is told to show. In a template, "@Key" is a text key.
struct Caption {
    enum class Kind { Text, Markup, Key };
    std::string value;
    Kind kind = Kind::Text;

    bool operator==(const Caption&) const = default;
};

bool FromText(std::string_view text, Caption& caption);

/// Text in a box. It shrinks, down to a limit, when it does not fit.
class Label : public Graphic, public BoxContent {
public:
    /// Shown as it stands, so that a player's name is never markup, unless the template says rich="true".
    void SetText(std::string value) { SetCaption({std::move(value)}); }
    /// With <b> and <color=...>.
    void SetRichText(std::string markup) { SetCaption({std::move(markup), Caption::Kind::Markup}); }
    /// The text of that key, rich, and in whichever language is chosen later.
    void SetKey(std::string key) { SetCaption({std::move(key), Caption::Kind::Key}); }
    void SetCaption(Caption caption);
    /// As the player reads it: translated, without markup.
    const std::string& Text() { return Resolved().text; }

    Color GetColor() const { return color; }
    void SetColor(Color newColor);

    /// On one line, at its full font size.
    Vec2 PreferredSize();
    /// Whether it sticks out of its box even at its smallest.
    bool Overflows();
    /// Where a cursor can stand, with the tops in the node's own units.
    std::vector<platform::Caret> Carets();

    /// Until there is one, a key shows as itself.
    static void SetTranslator(std::function<std::string(std::string_view key)> translator);
    /// The language has changed: every key is looked up again.
    static void Relabel();

    void Draw(DrawList& list, const Affine& world, Color tint) override;
    float MeasureWidth() override { return PreferredSize().x; }
    float MeasureHeight(float width) override;

private:
    const StyledText& Resolved();
    /// Its size with the outline, after giving `target` the text at that font size.
    Vec2 Shape(TextBlock& target, float size, float width);
    bool TryFontSize(float size, Vec2 room);
    void Fit();
    Vec2 TopLeft();
    void Changed();

    Caption text;
    float fontSize = 32;
    float minFontSize = 20;
    Color color;
    std::optional<Color> outline;
    float outlineWidth = 0.12f; ///< Times the font size.
    float lineSpacing = 1;
    Align align = Align::Center;
    Align valign = Align::Center;
    bool wrap = false;
    bool bold = false;
    bool rich = false;
    FIELDS(text, fontSize, minFontSize, color, outline, outlineWidth, lineSpacing, align, valign, wrap, bold, rich)

    StyledText resolved;
    int resolvedFor = -1; // the language revision
    TextBlock block;
    std::optional<Vec2> fittedTo;
    bool overflows = false;
};

} // namespace ct
