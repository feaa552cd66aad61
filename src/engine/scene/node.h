#pragma once

#include "engine/base/object.h"
#include "platform/geometry.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ct {

class Component;

enum class Hidden { Skip, Include };

/// A component that sets its node's LayoutOrigin, but not before someone asks where the node is.
class Placer {
public:
    virtual void Settle() = 0;

protected:
    ~Placer() = default;
};

/// One object of the scene or the canvas: a named place in the tree that carries components.
/// The engine owns every node; everyone else holds a Ref.
class Node final : public Object {
public:
    std::string Name;

    /// Relative to the parent: world units in the scene, canvas units in a view. y points up.
    Vec2 Position;
    float Rotation = 0; ///< Degrees, counter-clockwise.
    Vec2 Scale{1, 1};
    /// Where the canvas layout puts the node. Position counts from here, so it is free for offsets and tweens.
    Vec2 LayoutOrigin;

    /// A node without a parent lasts until the next scene load, unless it is kept.
    static Ref<Node> Create(std::string name, Node* parent = nullptr, bool active = true);
    void KeepAcrossScenes();

    /// A copy of this node and all below it. References among them point into the copy.
    Ref<Node> Clone(Node* parent) const;

    /// At the end of the frame, so that a view may close itself in its own handler.
    void Destroy();
    void DestroyImmediately();
    bool IsDoomed() const { return isDoomed || (parent && parent->IsDoomed()); }

    /// Hiding a node disables everything in and below it and ends their routines.
    void SetActive(bool active);
    bool IsActiveSelf() const { return isActiveSelf; }
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }

    Ref<Node> Parent() const { return parent; }
    /// Copy the list before walking it with anything that adds, removes or reorders children.
    const std::vector<Node*>& Children() const { return children; }
    void SetParent(Node* newParent);
    void SetParentKeepingPlace(Node* newParent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void BringToFront();
    bool IsInside(const Node* ancestor) const; ///< A node is inside itself.

    /// The nearest node of that name below this one, hidden or not. "Row/Price" looks for each name in turn.
    Ref<Node> Find(std::string_view path) const;
    std::string Path() const override;

    Affine LocalTransform() const { return Affine::From(SettledOrigin() + Position, Rotation, Scale); }
    Affine WorldTransform() const;
    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 position);
    Placer* PlacedBy() const { return placer; }

    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    /// Kept for the painters: what they found this node's components to be, all together. Adding one forgets it.
    uint8_t& PaintRoleBits() const { return paintRoleBits; }

    /// On an active node it is created and enabled before this returns; it starts later.
    template <class T>
    Ref<T> Add()
    {
        auto component = std::make_unique<T>();
        const Ref<T> added = component.get();
        Adopt(std::move(component));
        return added;
    }
    void Adopt(std::unique_ptr<Component> component);

    template <class T>
    Ref<T> Get() const
    {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }

    template <class T>
    Ref<T> GetOrAdd()
    {
        const Ref<T> present = Get<T>();
        return present ? present : Add<T>();
    }

    /// These three searches include this node.
    template <class T>
    Ref<T> GetInParents() const
    {
        const Ref<T> own = Get<T>();
        return own || !parent ? own : parent->GetInParents<T>();
    }

    template <class T>
    Ref<T> GetInChildren(Hidden hidden = Hidden::Skip) const
    {
        const std::vector<Ref<T>> all = GetAllInChildren<T>(hidden);
        return all.empty() ? Ref<T>() : all.front();
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Hidden hidden = Hidden::Skip) const
    {
        std::vector<Ref<T>> matches;
        for (Component* component : ComponentsInChildren(hidden)) {
            if (T* match = dynamic_cast<T*>(component))
                matches.push_back(match);
        }
        return matches;
    }

    ~Node() override;

private:
    friend class NodeTree;
    Node();

    Vec2 SettledOrigin() const
    {
        if (placer)
            placer->Settle();
        return LayoutOrigin;
    }
    std::vector<Component*> ComponentsInChildren(Hidden hidden) const;
    void Link(Node* newParent);
    void Unlink();
    void NotifyChildrenChanged();
    void RefreshActivity();
    void SpreadActivity(bool active, std::vector<Ref<Component>>& affected);

    Node* parent = nullptr;
    Placer* placer = nullptr;
    std::vector<Node*> children;
    std::vector<std::unique_ptr<Component>> components;
    bool isActiveSelf = false;
    bool isActiveInHierarchy = false;
    bool isKept = false;
    bool isDoomed = false;
    bool isBeingDestroyed = false;
    mutable uint8_t paintRoleBits = 0;
};

} // namespace ct
