/*
 * Reads an XML asset into a tree of plain elements, each marked with the file and line it came
 * from, and gives access to their attributes by name. Conversion visits elements in document
 * order, which lets a single LineCounter find the lines in one sweep through the text.
 */
#include "engine/templates/element.h"

#include "engine/assets/assets.h"
#include "engine/base/fault.h"

#include <pugixml.hpp>

#include <algorithm>
#include <utility>

namespace ct {
namespace {

/// Turns offsets, which come in rising order, into "file:line".
struct LineCounter {
    std::string_view key;
    std::string_view text;
    ptrdiff_t counted = 0;
    ptrdiff_t line = 1;

    std::string At(ptrdiff_t offset)
    {
        // An offset behind the last one, or a negative one, is raised to it and gives the same
        // line again.
        offset = std::clamp(offset, counted, std::ssize(text));
        line += std::count(text.begin() + std::exchange(counted, offset), text.begin() + offset, '\n');
        return fmt::format("{}:{}", key, line);
    }
};

Element Convert(pugi::xml_node xml, LineCounter& lines)
{
    // The line is taken before the children are converted, because their offsets are higher.
    Element element{.tag = xml.name(), .source = lines.At(xml.offset_debug())};
    for (const pugi::xml_attribute attribute : xml.attributes())
        element.attributes.push_back({attribute.name(), attribute.value()});
    for (const pugi::xml_node child : xml.children()) {
        if (child.type() == pugi::node_element)
            element.children.push_back(Convert(child, lines));
    }
    return element;
}

} // namespace

Element Element::FromAsset(std::string_view key)
{
    const std::optional<std::string> text = Assets::ReadText(key);
    if (!text)
        throw FaultError(fmt::format("missing asset {}", key));
    LineCounter lines{key, *text};
    pugi::xml_document document;
    // load_buffer parses a copy, so the text keeps its newlines for the counter.
    if (const auto result = document.load_buffer(text->data(), text->size()); !result)
        throw FaultError(fmt::format("{}: {}", lines.At(result.offset), result.description()));
    return Convert(document.document_element(), lines);
}

const std::string* Element::Find(std::string_view name) const
{
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

std::string Element::Value(std::string_view name) const
{
    const std::string* value = Find(name);
    // Absent and empty look the same here; Find tells them apart.
    return value ? *value : "";
}

void Element::Set(std::string_view name, std::string value)
{
    if (const auto found = std::ranges::find(attributes, name, &Attribute::name); found != attributes.end())
        found->value = std::move(value);
    else
        attributes.push_back({std::string(name), std::move(value)});
}

std::string Element::Take(std::string_view name)
{
    // Copied before the erase. If the name occurs more than once, the first value is returned and
    // all of them are removed.
    std::string value = Value(name);
    std::erase_if(attributes, [name](const Attribute& attribute) { return attribute.name == name; });
    return value;
}

} // namespace ct
