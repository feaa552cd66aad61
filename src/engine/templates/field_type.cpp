/*
 * Finds nodes near an origin and fills fields from an element. ReadFields matches attributes and
 * child elements to fields through IsNamed and leaves the reading to the field's type; what
 * matches no field or is refused gets reported with its source line. The text and copy rules for
 * Handlers fields are here too.
 */
#include "engine/templates/field_type.h"

#include <algorithm>

namespace ct {

Ref<Node> FindNearby(Node& origin, std::string_view path)
{
    if (path == ".")
        return origin;
    if (path == "..")
        return origin.Parent();
    // The search widens by one ancestor at a time, so of two nodes with the same name the one in
    // the smaller enclosing tree wins.
    for (Ref<Node> scope = origin; scope; scope = scope->Parent()) {
        if (scope->Name == path)
            return scope;
        if (const Ref<Node> found = scope->Find(path))
            return found;
    }
    return nullptr;
}

bool FieldInfo::IsNamed(std::string_view attribute) const
{
    size_t matched = 0;
    for (const char c : attribute) {
        // An attribute longer than the name fails here, a shorter one at the return. For onClick,
        // "on-clicks" stops at the s, and "on-clic" matches only 6 of 7 letters.
        if (c != '-' && (matched == name.size() || std::tolower(c) != std::tolower(name[matched++])))
            return false;
    }
    return matched == name.size();
}

void ReadFields(void* object, const std::vector<FieldInfo>& fields, const Element& element, Node* node)
{
    const auto named = [&](const std::string& name) {
        return std::ranges::find_if(fields, [&](const FieldInfo& field) { return field.IsNamed(name); });
    };
    for (const auto& [name, value] : element.attributes) {
        const auto field = named(name);
        if (field == fields.end() || !field->type->readText || !field->type->readText(field->In(object), value, node))
            Faults::Report("{}: <{}> cannot take {}=\"{}\"", element.source, element.tag, name, value);
    }
    for (const Element& child : element.children) {
        if (const auto field = named(child.tag); field != fields.end() && field->type->readElement)
            field->type->readElement(field->In(object), child, node);
        else
            Faults::Report("{}: <{}> cannot take <{}>", child.source, element.tag, child.tag);
    }
}

bool detail::FieldTraits<Handlers>::ReadText(Handlers& field, std::string_view text, Node* node)
{
    field.Declare(node, std::string(text));
    return true;
}

void detail::FieldTraits<Handlers>::Copy(Handlers& to, const Handlers& from, const CloneMap& clones)
{
    Ref<Node> control;
    // A control inside the cloned tree becomes its copy; one outside it stays the same.
    FieldTraits<Ref<Node>>::Copy(control, from.Control(), clones);
    to.Declare(control, from.Declaration());
}

} // namespace ct
