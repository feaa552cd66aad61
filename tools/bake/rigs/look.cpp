/*
 * Looks up what a rig or skin wears by climbing from its element to the root. Fill puts the words
 * of such attributes into a pattern, and Choices uses it to keep only the patterns whose words
 * exist.
 */
#include "rigs/look.h"

#include "support.h"

namespace ct::bake {

std::string Look::operator[](const std::string& attribute) const
{
    // The nearest element wins, even when its attribute is empty; that is how a skin can take off
    // what its rig wears.
    for (pugi::xml_node each = element; each; each = each.parent())
        if (const auto found = each.attribute(attribute.c_str()))
            return found.value();
    return {};
}

std::optional<std::string> Look::Fill(std::string pattern) const
{
    for (size_t open = 0; (open = pattern.find('{', open)) != pattern.npos;) {
        const size_t close = pattern.find('}', open);
        if (close == pattern.npos)
            Fail("a brace is left open in {}", pattern);
        const std::string key = pattern.substr(open + 1, close - open - 1);
        const size_t dot = key.find('.');
        const size_t index = dot == key.npos ? 0 : std::stoul(key.substr(dot + 1));
        const std::vector<std::string> words = Words((*this)[key.substr(0, dot)]);
        if (index >= words.size())
            return std::nullopt;
        pattern.replace(open, close - open + 1, words[index]);
        // Goes on after the word put in, so braces inside that word are not filled in again.
        open += words[index].size();
    }
    return pattern;
}

std::vector<std::string> Look::Choices(std::string_view patterns) const
{
    std::vector<std::string> choices;
    for (const std::string& pattern : Words(patterns))
        if (const auto filled = Fill(pattern))
            choices.push_back(*filled);
    return choices;
}

std::vector<pugi::xml_node> Look::Inherited(const char* name) const
{
    std::vector<pugi::xml_node> found;
    // The element's own children come first, then those of each parent.
    for (pugi::xml_node each = element; each; each = each.parent())
        for (const pugi::xml_node child : each.children(name))
            found.push_back(child);
    return found;
}

} // namespace ct::bake
