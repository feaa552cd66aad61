#pragma once

#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace ct::bake {

/// What a <rig> or a <skin> wears: its own attributes, then those of the elements around it.
class Look {
public:
    explicit Look(pugi::xml_node element)
        : element(element)
    {
    }

    std::string operator[](const std::string& attribute) const;
    /// Puts the first word of an attribute for "{top}", the next for "{top.1}". Nothing when there is no such word.
    std::optional<std::string> Fill(std::string pattern) const;
    /// Those of the space-separated patterns that can be filled, in order.
    std::vector<std::string> Choices(std::string_view patterns) const;
    /// The children of that name of the element and of those around it.
    std::vector<pugi::xml_node> Inherited(const char* name) const;

private:
    pugi::xml_node element;
};

} // namespace ct::bake
