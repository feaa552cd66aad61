/*
 * Splits a style sheet into rules with regular expressions and notes which classes stand for a
 * plain fill colour. Those classes are the colour families that swaps are checked against and that
 * class names and literal colours are translated through.
 */
#include "art/palette.h"

#include <regex>

namespace ct::bake {

Palette::Palette(std::string css)
{
    static const std::regex kComment(R"(/\*[\s\S]*?\*/)"), kRule(R"(\s*([^{}]+)\{([^}]*)\})"), kClass(R"(\.([\w-]+))");
    // Comments go first, or braces and class names inside them would be read as rules.
    css = std::regex_replace(css, kComment, "");
    for (std::sregex_iterator match(css.begin(), css.end(), kRule), end; match != end; ++match) {
        const std::string selector = match->str(1), body = match->str(2);
        Rule rule{{std::sregex_token_iterator(selector.begin(), selector.end(), kClass, 1), {}}, match->str()};
        // Only a lone class whose body is exactly "fill:#RRGGBB", 12 characters, counts as a
        // colour; a space or semicolon more and it is just a rule.
        if (rule.Classes.size() == 1 && body.starts_with("fill:#") && body.size() == 12)
            colourByClass[rule.Classes.front()] = body.substr(5);
        rules.push_back(std::move(rule));
    }
}

std::string Palette::RulesFor(const std::set<std::string>& classes) const
{
    std::string css;
    // The order of the style sheet is kept, since between equally specific rules the later one
    // wins.
    for (const Rule& rule : rules)
        if (rule.Classes.empty()
            || std::ranges::any_of(rule.Classes, [&](auto& name) { return classes.contains(name); }))
            css += rule.Text;
    return css;
}

Swaps Palette::ParseSwaps(std::string_view text, const Swaps& outer) const
{
    Swaps swaps = outer;
    for (const std::string& pair : Words(text)) {
        const size_t colon = pair.find(':');
        const std::string from = pair.substr(0, colon), to = pair.substr(colon + 1);
        if (colon == pair.npos || !colourByClass.contains(from) || !colourByClass.contains(to))
            Fail("data-swap: \"{}\" is not two colour families", pair);
        // The target is looked up in outer, not in swaps, so pairs in one attribute do not chain:
        // "teal:brick brick:teal" exchanges the two. If outer turns lagoon into cream,
        // "teal:lagoon" gives teal to cream.
        swaps[from] = outer.contains(to) ? outer.at(to) : to;
    }
    return swaps;
}

std::string Palette::SwapClass(const std::string& name, const Swaps& swaps) const
{
    const size_t prefix = name.starts_with("s-") || name.starts_with("c-") ? 2 : 0;
    const size_t suffix = name.ends_with("-l") || name.ends_with("-d") ? 2 : 0;
    const auto swap = swaps.find(name.substr(prefix, name.size() - prefix - suffix));
    if (swap == swaps.end())
        return name;
    // With teal to lagoon, "s-teal-d" becomes "s-lagoon-d" if the class lagoon-d has a colour,
    // else "s-lagoon".
    const std::string toned = swap->second + name.substr(name.size() - suffix);
    return name.substr(0, prefix) + (colourByClass.contains(toned) ? toned : swap->second);
}

std::string Palette::SwapColour(const std::string& colour, const Swaps& swaps) const
{
    // The comparison is exact, letter case included. If several classes share the colour, the
    // first by name decides.
    for (const auto& [name, value] : colourByClass)
        if (value == colour)
            return colourByClass.at(SwapClass(name, swaps));
    return colour;
}

} // namespace ct::bake
