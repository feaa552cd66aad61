/*
 * Turns markup into plain text plus spans by eating the string from the front: a known tag changes
 * the bold depth or the colour stack, and other text is copied out under the style then in force.
 */
#include "engine/ui/widgets/markup.h"

#include "engine/templates/from_text.h"

namespace ct {

StyledText ParseMarkup(std::string_view markup)
{
    constexpr std::string_view kColorTag = "color=";
    StyledText result;
    std::vector<Color> colors;
    int boldDepth = 0;

    const auto applyTag = [&](std::string_view tag) {
        Color color;
        // A closing tag with nothing open is still swallowed, and neither the depth nor the stack
        // goes below empty.
        if (tag == "b" || tag == "/b")
            boldDepth = std::max(boldDepth + (tag == "b" ? 1 : -1), 0);
        else if (tag == "/color")
            colors.resize(colors.empty() ? 0 : colors.size() - 1);
        else if (tag.starts_with(kColorTag)
            && FromText(ReplaceAll(std::string(tag.substr(kColorTag.size())), "\"", ""), color))
            colors.push_back(color);
        else
            return false;
        return true;
    };

    while (!markup.empty()) {
        const size_t close = markup.starts_with('<') ? markup.find('>') : markup.npos;
        if (close != markup.npos && applyTag(markup.substr(1, close - 1))) {
            markup.remove_prefix(close + 1);
            continue;
        }
        // The search starts at 1 so that a rejected '<' is copied as text and the loop moves on:
        // "a<i>b" gives the runs "a" and "<i>b".
        const std::string_view run = markup.substr(0, markup.find('<', 1));
        const size_t begin = result.text.size();
        result.text += run;
        markup.remove_prefix(run.size());
        if (boldDepth > 0 || !colors.empty()) {
            const auto color = colors.empty() ? std::nullopt : std::optional(colors.back());
            result.spans.push_back({begin, result.text.size(), color, boldDepth > 0});
        }
    }
    return result;
}

} // namespace ct
