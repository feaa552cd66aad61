#pragma once

#include "engine/scene/component.h"

namespace ct {

/// Owns all nodes and takes their components through the frame. The engine calls it; the game has no need to.
class NodeTree {
public:
    static const std::vector<Node*>& Roots() { return roots; }

    /// The nearest node of that name or path in any tree.
    static Ref<Node> Find(std::string_view path);
    static int CountNodes();

    static void StartWaiting();
    static void Update();
    static void LateUpdate();
    static void EndOfFrame();
    /// Destroys what was doomed, and frees everything that has been destroyed.
    static void Collect();

    static void SendFocus(bool hasFocus);
    static void SendPause(bool isPaused);
    static void SendQuit();

    /// Every tree that is not kept across scenes, or every tree but the spared one.
    static void DestroyScene();
    static void DestroyAll(const Node* spared = nullptr);

private:
    friend class Node;
    friend class Component;

    static void AwaitStart(Component& component);
    static void Doom(Node& node);
    static void Destroy(Node& node);
    static void DestroyRoots(const std::function<bool(const Node&)>& isDoomed);
    static void RunHook(
        std::vector<Ref<Component>>& list, bool Component::FrameHooks::* wanted, void (Component::*hook)());
    static void Broadcast(const std::function<void(Component&)>& message);

    static inline std::vector<Node*> roots;
};

} // namespace ct
