#pragma once

#include "engine/templates/element.h"

#include <map>

namespace ct {

/// Everything declared in the XML files below views/ and scenes/: colours, styles, shared pieces, clips and the
/// templates themselves. docs/engine.md describes the language.
class TemplateLibrary {
public:
    /// Read on first use, and again when more assets have been mounted.
    static TemplateLibrary& Current();

    /// With every style, piece, repeat and parameter worked in. Null when there is none of that name.
    const Element* FindTemplate(std::string_view name);
    const Element* FindClip(std::string_view name) const;
    const std::string* FindColor(std::string_view name) const;

    bool HasTemplate(std::string_view name) const { return templates.contains(name); }
    /// Of all templates, or of those whose top element has that tag.
    std::vector<std::string> TemplateNames(std::string_view tag = "") const;
    std::vector<std::string> ClipNames() const;

private:
    using Shelf = std::map<std::string, Element, std::less<>>;

    void Declare(const Element& element);
    Element Expand(Element element, int depth) const;
    void ApplyStyles(Element& element) const;

    int revision = -1;
    Shelf colors;
    Shelf styles;
    Shelf pieces;
    Shelf clips;
    Shelf templates;
    Shelf expanded;
};

} // namespace ct
