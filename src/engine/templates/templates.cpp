/*
 * Builds node trees from the expanded templates of the TemplateLibrary. Builder goes over the tree
 * in passes: it creates all nodes with their components, binds ids to fields, reads attributes and
 * field elements, and last reports the parts still missing. The passes share the list of built
 * nodes and the set of fields that were given a value, so one Builder serves one build.
 * Instantiate switches the finished tree on only after all this, so components are enabled with
 * their fields already set.
 */
#include "engine/templates/templates.h"

#include "engine/templates/component_type.h"
#include "engine/templates/template_library.h"

#include <algorithm>
#include <set>

namespace ct {
namespace {

bool IsCapitalised(std::string_view name)
{
    return std::isupper(static_cast<unsigned char>(name.front()));
}

const std::vector<FieldInfo>& FieldsOf(Component& component)
{
    return ComponentType::Of(component)->Fields(component);
}

/// Turns one expanded template into nodes. All nodes exist before any field is read, so that a field can name a
/// node that comes later.
class Builder {
public:
    Ref<Node> Build(const Element& top, Node* parent)
    {
        // The root starts inactive whatever the template says; Instantiate applies its `active` at
        // the end.
        root = Node::Create("", parent, false);
        try {
            CreateNodes(top, *root);
            for (const Built& built : all)
                BindById(built);
            for (const Built& built : all)
                ReadSettings(built);
            for (const Built& built : all)
                ReportMissingParts(built);
        } catch (const FaultError&) {
            // A fault part of the way through takes down the nodes made so far, so the caller gets
            // either a whole tree or the exception.
            root->DestroyImmediately();
            throw;
        }
        return root;
    }

private:
    // Both pointers are borrowed: the element belongs to the template library, the node to the
    // tree below the root.
    struct Built {
        const Element* element;
        Node* node;
        size_t tagComponents; // these come first; the rest were named by `component`
    };

    struct Slot {
        void* field = nullptr;
        const FieldType* type = nullptr;
    };

    void CreateNodes(const Element& element, Node& node)
    {
        node.Name = element.Find("name") ? element.Value("name") : element.Value("id");
        const auto* ofTag = ComponentType::ComponentsOfTag(element.tag);
        if (!ofTag)
            throw FaultError(fmt::format("{}: no tag or piece <{}>", element.source, element.tag));
        for (const std::string_view name : *ofTag)
            AddComponent(element, node, name);
        const std::string named = element.Value("component");
        for (const std::string_view name : Words(named))
            AddComponent(element, node, name);
        // The attribute brings its own Animator, unless `component` already names one and a second
        // would be added.
        if (element.Find("animate") && std::ranges::count(Words(named), "Animator") == 0)
            AddComponent(element, node, "Animator");
        // Entered before the children are visited, so parents come before their children in every
        // later pass.
        all.push_back({&element, &node, ofTag->size()});

        for (const Element& child : element.children) {
            // Capitalised children are fields of this node and wait for ReadSettings.
            if (!IsCapitalised(child.tag))
                CreateNodes(child, *Node::Create("", &node, child.Value("active") != "false"));
        }
    }

    static void AddComponent(const Element& element, Node& node, std::string_view name)
    {
        const ComponentType* type = ComponentType::Named(name);
        if (!type)
            throw FaultError(fmt::format("{}: no component {}", element.source, name));
        node.Adopt(type->Create());
    }

    /// An id fills the field of that name in the nearest component that has one.
    void BindById(const Built& built)
    {
        const std::string* id = built.element->Find("id");
        // The climb starts at the node itself and ends after the root, so an id does not reach
        // into the tree that the template is placed under.
        for (Ref<Node> holder = built.node; id && holder.Get() != root->Parent().Get(); holder = holder->Parent()) {
            for (const auto& component : holder->Components()) {
                for (const FieldInfo& field : FieldsOf(*component)) {
                    if (field.name != *id || !field.type->bind)
                        continue;
                    // The first bindable field of that name ends the search, even if it refuses
                    // the node; no holder further up is tried.
                    if (!field.type->bind(field.In(component.get()), *built.node))
                        Faults::Report("{}: {} is not the kind of part its field needs", built.element->source, *id);
                    return;
                }
            }
        }
    }

    /// A capitalised name means the game's own components first, a small one those of the tag.
    static Slot FindField(const Built& built, std::string_view name)
    {
        const auto& components = built.node->Components();
        // The search starts here and wraps round. With two components from the tag and one named
        // by `component`, a capitalised name tries them in the order 2, 0, 1, a small one 0, 1, 2.
        const size_t first = IsCapitalised(name) ? built.tagComponents : 0;
        for (size_t i = 0; i < components.size(); ++i) {
            Component& component = *components[(first + i) % components.size()];
            for (const FieldInfo& field : FieldsOf(component)) {
                if (field.IsNamed(name))
                    return {field.In(&component), field.type};
            }
        }
        return {};
    }

    bool ReadAttribute(const Built& built, const std::string& name, const std::string& value)
    {
        Node& node = *built.node;
        // These are dealt with elsewhere, and are accepted here so that they are not reported as
        // unknown.
        if (name == "id" || name == "name" || name == "component" || name == "active")
            return true;
        // The node's own settings come before the fields of components, so a field spelt exactly
        // like one of these three cannot be reached by attribute.
        if (name == "position")
            return FromText(value, node.Position);
        if (name == "rotation")
            return FromText(value, node.Rotation);
        if (name == "scale")
            return FromText(value, node.Scale);
        const Slot slot = FindField(built, name);
        // The field is marked even if its text turns out to be unreadable, so one mistake is not
        // reported a second time as a missing part. A null from a failed search does no harm, as
        // no real field has that address.
        settled.insert(slot.field);
        return slot.field && slot.type->readText && slot.type->readText(slot.field, value, &node);
    }

    void ReadSettings(const Built& built)
    {
        const Element& element = *built.element;
        for (const auto& [name, value] : element.attributes) {
            if (!ReadAttribute(built, name, value))
                Faults::Report("{}: <{}> cannot take {}=\"{}\"", element.source, element.tag, name, value);
        }
        for (const Element& child : element.children) {
            if (!IsCapitalised(child.tag))
                continue;
            if (const Slot slot = FindField(built, child.tag); slot.field && slot.type->readElement)
                slot.type->readElement(slot.field, child, built.node);
            else
                Faults::Report("{}: <{}> cannot take <{}>", child.source, element.tag, child.tag);
        }
    }

    void ReportMissingParts(const Built& built) const
    {
        for (const auto& component : built.node->Components()) {
            for (const FieldInfo& field : FieldsOf(*component)) {
                void* const value = field.In(component.get());
                // A missing part is only reported, so the tree is still returned.
                if (field.type->isMissingPart && field.type->isMissingPart(value) && !settled.contains(value))
                    Faults::Report("{}: the part {} is missing", built.element->source, field.name);
            }
        }
    }

    Ref<Node> root;
    std::vector<Built> all;
    std::set<const void*> settled;
};

const Element& Require(std::string_view name)
{
    const Element* element = TemplateLibrary::Current().FindTemplate(name);
    if (!element)
        throw FaultError(fmt::format("missing template {}", name));
    return *element;
}

} // namespace

bool Templates::Has(std::string_view name)
{
    return TemplateLibrary::Current().HasTemplate(name);
}

Ref<Node> Templates::InstantiateHidden(std::string_view name, Node* parent)
{
    return Builder().Build(Require(name), parent);
}

Ref<Node> Templates::Instantiate(std::string_view name, Node* parent)
{
    const Ref<Node> node = InstantiateHidden(name, parent);
    // The second lookup finds the expansion already stored by the first.
    node->SetActive(Require(name).Value("active") != "false");
    return node;
}

} // namespace ct
