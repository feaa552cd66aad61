/*
 * Copies a node tree in two passes. CopyTree first creates the nodes and registered components and
 * notes each original with its copy. CopyFields then fills the components, so a reference to a
 * part elsewhere in the tree finds its copy, even one that was created later.
 */
#include "engine/templates/component_type.h"

namespace ct {
namespace {

struct Cloner {
    CloneMap clones;
    std::vector<std::pair<Component*, const Component*>> components;

    void CopyTree(const Node& original, Node& copy)
    {
        clones[&original] = &copy;
        copy.Position = original.Position;
        copy.Rotation = original.Rotation;
        copy.Scale = original.Scale;
        copy.LayoutOrigin = original.LayoutOrigin;
        for (const auto& component : original.Components()) {
            // One that is not registered was added by code, which will add it to the copy too.
            if (const ComponentType* type = ComponentType::Of(*component)) {
                copy.Adopt(type->Create());
                components.emplace_back(copy.Components().back().get(), component.get());
                clones[component.get()] = components.back().first;
            }
        }
        for (const Node* child : std::vector(original.Children())) {
            // With a new parent inside the original, the copy itself turns up among the children;
            // entering it would never end.
            if (child != root)
                CopyTree(*child, *Node::Create(child->Name, &copy, child->IsActiveSelf()));
        }
    }

    void CopyFields() const
    {
        for (const auto& [copy, original] : components) {
            for (const FieldInfo& field : ComponentType::Of(*copy)->Fields(*copy))
                field.type->copy(field.In(copy), field.In(original), clones);
            copy->SetEnabled(original->IsEnabled());
        }
    }

    const Node* root = nullptr;
};

} // namespace

Ref<Node> Node::Clone(Node* newParent) const
{
    // Inactive until its fields are filled; the original's own state is set at the end.
    const Ref<Node> copy = Create(Name, newParent, false);
    Cloner cloner{.root = copy};
    cloner.CopyTree(*this, *copy);
    cloner.CopyFields();
    copy->SetActive(isActiveSelf);
    return copy;
}

} // namespace ct
