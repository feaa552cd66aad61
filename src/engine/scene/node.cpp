/*
 * Keeps the node tree consistent while hooks run in the middle of changes to it. Parent pointers
 * and child lists change together in Link and Unlink, with NodeTree::roots standing in as the list
 * of nodes without a parent. Each node stores whether it is active in the hierarchy, and
 * RefreshActivity updates that below a node whenever its own flag or its parent changes. Positions
 * are local, so world positions are worked out through the ancestors on request.
 */
#include "engine/scene/node.h"

#include "engine/base/fault.h"
#include "engine/scene/component.h"
#include "engine/scene/node_tree.h"

#include <algorithm>

namespace ct {

Node::Node() = default;
Node::~Node() = default;

Ref<Node> Node::Create(std::string name, Node* parent, bool active)
{
    if (parent && !parent->IsAlive())
        throw FaultError("cannot create " + name + " under a destroyed node");
    auto* node = new Node; // NodeTree deletes it, after it has been destroyed
    node->Name = std::move(name);
    node->isActiveSelf = active;
    node->isActiveInHierarchy = active && (!parent || parent->isActiveInHierarchy);
    node->Link(parent);
    return node;
}

void Node::KeepAcrossScenes()
{
    // The node must become a root first, because scene clearing looks at the isKept of roots
    // alone.
    SetParent(nullptr);
    isKept = true;
}

void Node::Destroy()
{
    // The flag lets a node into the queue once, however often this is called.
    if (!std::exchange(isDoomed, true))
        NodeTree::Doom(*this);
}

void Node::DestroyImmediately()
{
    NodeTree::Destroy(*this);
}

void Node::SetActive(bool active)
{
    if (isActiveSelf == active || isBeingDestroyed)
        return;
    isActiveSelf = active;
    RefreshActivity();
}

// All flags change before any hook runs, so a hook sees the whole subtree in its new state.
void Node::RefreshActivity()
{
    std::vector<Ref<Component>> affected;
    SpreadActivity(!parent || parent->isActiveInHierarchy, affected);
    for (const Ref<Component>& component : affected) {
        if (component)
            component->RefreshActivity();
    }
}

void Node::SpreadActivity(bool parentIsActive, std::vector<Ref<Component>>& affected)
{
    const bool active = isActiveSelf && parentIsActive;
    // A node whose state stays the same ends the walk there, since nothing below it can change
    // either. A child hidden by its own flag therefore stays untouched when its parent is shown or
    // hidden.
    if (std::exchange(isActiveInHierarchy, active) == active)
        return;
    // Parts come to life before the component that uses them.
    for (Node* child : children)
        child->SpreadActivity(active, affected);
    for (const auto& component : components) {
        if (!active)
            component->StopAllRoutines();
        affected.push_back(component.get());
    }
}

void Node::Adopt(std::unique_ptr<Component> component)
{
    // The node pointer and the place in the list must be set before RefreshActivity at the end,
    // which reads the node and may run hooks that look for this component.
    component->node = this;
    if (!placer)
        placer = dynamic_cast<Placer*>(component.get());
    components.push_back(std::move(component));
    paintRoleBits = 0;
    components.back()->RefreshActivity();
}

void Node::Link(Node* newParent)
{
    parent = newParent;
    (parent ? parent->children : NodeTree::roots).push_back(this);
    if (parent)
        parent->NotifyChildrenChanged();
}

void Node::Unlink()
{
    std::erase(parent ? parent->children : NodeTree::roots, this);
    if (Node* const former = std::exchange(parent, nullptr))
        former->NotifyChildrenChanged();
}

void Node::NotifyChildrenChanged()
{
    // By index, because a hook may add components to this node and so move the list.
    for (size_t i = 0; i < components.size(); ++i)
        components[i]->Notify(&Component::OnChildrenChanged);
}

void Node::SetParent(Node* newParent)
{
    if (newParent == parent || isBeingDestroyed)
        return;
    // IsInside counts the node itself, so this refuses both a node as its own parent and a loop
    // through its descendants.
    if (newParent && (newParent->IsInside(this) || !newParent->IsAlive()))
        throw FaultError("cannot put " + Name + " under " + newParent->Name);
    // The former parent hears of the change while this node has no parent and is in no list. Then
    // the new parent hears, then this node's components, and activity is brought up to date last.
    Unlink();
    Link(newParent);
    for (size_t i = 0; i < components.size(); ++i)
        components[i]->Notify(&Component::OnParentChanged);
    RefreshActivity();
}

void Node::SetParentKeepingPlace(Node* newParent)
{
    const Vec2 place = WorldPosition();
    // Rotation and Scale stay as they are relative to the parent, so under a turned or scaled
    // parent the node keeps its position but may look different.
    SetParent(newParent);
    SetWorldPosition(place);
}

int Node::SiblingIndex() const
{
    const std::vector<Node*>& siblings = parent ? parent->children : NodeTree::roots;
    return static_cast<int>(std::ranges::find(siblings, this) - siblings.begin());
}

void Node::SetSiblingIndex(int index)
{
    if (!parent)
        return;
    std::vector<Node*>& siblings = parent->children;
    std::erase(siblings, this);
    // The size is taken after the node was removed, so it is the last valid place. With three
    // children and index 5, two remain, the index becomes 2, and the node goes to the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    parent->NotifyChildrenChanged();
}

void Node::BringToFront()
{
    SetSiblingIndex(std::numeric_limits<int>::max());
}

bool Node::IsInside(const Node* ancestor) const
{
    return this == ancestor || (parent && parent->IsInside(ancestor));
}

// Searches breadth first, using the growing queue as its own worklist. For "Row/Price" it takes
// the nearest Row and looks for Price at any depth below it. If there is none, it goes on to the
// next Row instead of giving up.
Ref<Node> Node::Find(std::string_view path) const
{
    const size_t slash = path.find('/');
    std::vector<Node*> queue = children;
    for (size_t i = 0; i < queue.size(); ++i) {
        Node* const node = queue[i];
        if (node->Name == path.substr(0, slash)) {
            if (const Ref<Node> found = slash == path.npos ? Ref(node) : node->Find(path.substr(slash + 1)))
                return found;
        }
        queue.insert(queue.end(), node->children.begin(), node->children.end());
    }
    return nullptr;
}

std::string Node::Path() const
{
    const std::string above = parent ? parent->Path() : "";
    return above.empty() || Name.empty() ? above + Name : above + "/" + Name;
}

Affine Node::WorldTransform() const
{
    return parent ? parent->WorldTransform() * LocalTransform() : LocalTransform();
}

Vec2 Node::WorldPosition() const
{
    // The node's own rotation and scale do not move its origin, so only the ancestors' transforms
    // are applied.
    Vec2 position = SettledOrigin() + Position;
    for (const Node* above = parent; above; above = above->parent)
        position = above->LocalTransform() * position;
    return position;
}

void Node::SetWorldPosition(Vec2 position)
{
    // Undoes WorldPosition: first the ancestors' transforms, then the layout origin. For a root
    // with its origin at (10, 0), a target of (12, 5) gives the Position (2, 5).
    Position = (parent ? parent->WorldTransform().Inverse() * position : position) - SettledOrigin();
}

std::vector<Component*> Node::ComponentsInChildren(Hidden hidden) const
{
    std::vector<Component*> found;
    const auto collect = [&](const auto& self, const Node& node) -> void {
        for (const auto& component : node.components)
            found.push_back(component.get());
        for (const Node* child : node.children) {
            // Skipping a hidden child skips all below it. The node where the search starts is
            // included even if it is hidden itself.
            if (child->isActiveSelf || hidden == Hidden::Include)
                self(self, *child);
        }
    };
    collect(collect, *this);
    return found;
}

} // namespace ct
