/*
 * Owns the life of nodes and components from their first start to the release of their memory. A
 * component that becomes running waits in unstarted, and StartWaiting moves it to the three lists
 * that the frame hooks walk. Doomed nodes wait until Collect, which destroys them and then frees
 * everything that was destroyed since the last time. The lists hold Refs that are tested before
 * use, because a hook may destroy things that are still listed.
 */
#include "engine/scene/node_tree.h"

#include "engine/base/fault.h"

#include <algorithm>

namespace ct {
namespace {

std::vector<Ref<Component>> unstarted;
std::vector<Ref<Component>> updating;
std::vector<Ref<Component>> lateUpdating;
std::vector<Ref<Component>> endingFrame;
std::vector<Ref<Node>> doomed;

// Destroyed, but kept in memory until the frame ends: their own code may still be on the stack.
std::vector<std::unique_ptr<Node>> destroyed;

void CollectSubtree(Node& node, std::vector<Node*>& nodes)
{
    nodes.push_back(&node);
    for (Node* child : node.Children())
        CollectSubtree(*child, nodes);
}

std::vector<Node*> Subtree(Node& top)
{
    std::vector<Node*> nodes;
    CollectSubtree(top, nodes);
    return nodes;
}

} // namespace

Ref<Node> NodeTree::Find(std::string_view path)
{
    for (Node* root : roots) {
        if (root->Name == path)
            return root;
        // The path may begin with the root's own name or leave it out. Under a root named Canvas,
        // "Canvas/Shop" searches for Shop, while "Shop" is searched for as it stands.
        const bool startsHere = path.starts_with(root->Name + "/");
        if (const Ref<Node> found = root->Find(startsHere ? path.substr(root->Name.size() + 1) : path))
            return found;
    }
    return nullptr;
}

int NodeTree::CountNodes()
{
    size_t count = 0;
    for (Node* root : roots)
        count += Subtree(*root).size();
    return static_cast<int>(count);
}

void NodeTree::AwaitStart(Component& component)
{
    unstarted.push_back(component);
}

void NodeTree::StartWaiting()
{
    // By index: a start may create more, and those start in this pass too.
    for (size_t i = 0; i < unstarted.size(); ++i) {
        Component* const component = unstarted[i];
        // A component disabled before its start is dropped here unmarked, and enabling it queues
        // it again. One that was switched off and on while waiting is queued twice, and the
        // isStarted mark makes the second entry do nothing.
        if (!component || !component->isRunning || std::exchange(component->isStarted, true))
            continue;
        for (auto* list : {&updating, &lateUpdating, &endingFrame})
            list->push_back(component);
        component->Notify(&Component::OnStart);
    }
    unstarted.clear();
}

// Runs the hook and closes gaps in the same pass: if the second of four entries is gone, the third
// moves to slot 1, the fourth to slot 2, and the list shrinks to three. A disabled component keeps
// its entry but gets no call. A base class hook clears its wanted flag when first called, which
// removes the entry right afterwards.
void NodeTree::RunHook(
    std::vector<Ref<Component>>& list, bool Component::FrameHooks::* wanted, void (Component::*hook)())
{
    size_t kept = 0;
    for (const Ref<Component>& entry : list) {
        Component* const component = entry;
        if (component && component->isRunning)
            component->Notify(hook);
        if (component && component->wants.*wanted)
            list[kept++] = entry;
    }
    list.resize(kept);
}

void NodeTree::Update()
{
    RunHook(updating, &Component::FrameHooks::update, &Component::OnUpdate);
}

void NodeTree::LateUpdate()
{
    RunHook(lateUpdating, &Component::FrameHooks::lateUpdate, &Component::OnLateUpdate);
}

void NodeTree::EndOfFrame()
{
    RunHook(endingFrame, &Component::FrameHooks::endOfFrame, &Component::OnEndOfFrame);
}

void NodeTree::Doom(Node& node)
{
    doomed.push_back(node);
}

void NodeTree::Destroy(Node& top)
{
    if (top.isBeingDestroyed)
        return;
    const std::vector<Node*> nodes = Subtree(top);
    // Marked before any hook runs, so that a hook which destroys, shows, hides or moves one of
    // these nodes has no effect on it.
    for (Node* node : nodes)
        node->isDoomed = node->isBeingDestroyed = true;

    // References among the dying stay good through all their hooks.
    top.isActiveSelf = false;
    // Called directly because SetActive ignores a node that is being destroyed. It ends the
    // routines and sends OnDisabled before the OnDestroyed hooks below.
    top.RefreshActivity();
    for (Node* node : nodes) {
        for (size_t i = 0; i < node->components.size(); ++i)
            node->components[i]->Notify(&Component::OnDestroyed);
    }
    if (!top.IsAlive()) // a hook destroyed something above it
        return;

    top.Unlink();
    // Collected afresh, because the hooks may have created nodes under this one, and those must be
    // retired and freed with it.
    for (Node* node : Subtree(top)) {
        for (const auto& component : node->components)
            component->Retire();
        node->Retire();
        destroyed.emplace_back(node);
    }
}

void NodeTree::Collect()
{
    // By index, since the hooks of one node may doom others, which are then destroyed in this same
    // pass.
    for (size_t i = 0; i < doomed.size(); ++i) {
        if (Node* node = doomed[i])
            Destroy(*node);
    }
    doomed.clear();
    Routines::DropEnded();
    // The list is swapped out before it is cleared, so anything destroyed by a destructor goes to
    // a fresh list and not into the one being emptied.
    std::exchange(destroyed, {}).clear();
}

void NodeTree::DestroyRoots(const std::function<bool(const Node&)>& isDoomed)
{
    // Newest first, so that what was there from the start can still serve the hooks of the rest.
    for (const Ref<Node>& root : std::vector<Ref<Node>>(roots.rbegin(), roots.rend())) {
        if (root && isDoomed(*root))
            Destroy(*root);
    }
}

void NodeTree::DestroyScene()
{
    DestroyRoots([](const Node& root) { return !root.isKept; });
}

void NodeTree::DestroyAll(const Node* spared)
{
    const auto isDoomed = [spared](const Node& root) { return &root != spared && !root.isBeingDestroyed; };
    // Repeats because hooks may create new roots. Roots already being destroyed do not count:
    // Destroy returns at once for them, so waiting for them to go would never end. With no spared
    // node, kept roots go too.
    while (std::ranges::any_of(roots, [&](const Node* root) { return isDoomed(*root); }))
        DestroyRoots(isDoomed);
}

void NodeTree::Broadcast(const std::function<void(Component&)>& message)
{
    // Gathered before the first message, since a receiver may change the tree. Each one is tested
    // again at its turn, as an earlier receiver may have destroyed or disabled it.
    std::vector<Ref<Component>> receivers;
    for (const Node* root : roots) {
        for (Component* component : root->ComponentsInChildren(Hidden::Skip))
            receivers.push_back(component);
    }
    for (const Ref<Component>& receiver : receivers) {
        if (receiver && receiver->isRunning)
            Guarded(receiver, [&] { message(*receiver); });
    }
}

void NodeTree::SendFocus(bool hasFocus)
{
    Broadcast([=](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void NodeTree::SendPause(bool isPaused)
{
    Broadcast([=](Component& component) { component.OnApplicationPause(isPaused); });
}

void NodeTree::SendQuit()
{
    Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

} // namespace ct
