#pragma once

#include "engine/reflect/fields.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"

/// Lists the methods that a template may name in `on-click` and the like, or a clip in an event. They take nothing,
/// or one number, flag, text, enumeration member or Ref.
#define HANDLERS(...)                                                                                                  \
    friend struct ::ct::Reflect;                                                                                       \
    template <class Self, class Visitor>                                                                               \
    static void VisitHandlers(Visitor&& visitor)                                                                       \
    {                                                                                                                  \
        CT_RESCAN(CT_VISIT_HANDLERS(__VA_ARGS__))                                                                      \
    }

#define CT_VISIT_HANDLERS(first, ...)                                                                                  \
    visitor(#first, &Self::first);                                                                                     \
    __VA_OPT__(CT_VISIT_MORE CT_PARENS(__VA_ARGS__))
#define CT_VISIT_MORE() CT_VISIT_HANDLERS
#define CT_PARENS ()
#define CT_RESCAN(...) CT_RESCAN_16(CT_RESCAN_16(CT_RESCAN_16(CT_RESCAN_16(__VA_ARGS__))))
#define CT_RESCAN_16(...) CT_RESCAN_4(CT_RESCAN_4(CT_RESCAN_4(CT_RESCAN_4(__VA_ARGS__))))
#define CT_RESCAN_4(...) CT_RESCAN_1(CT_RESCAN_1(CT_RESCAN_1(__VA_ARGS__)))
#define CT_RESCAN_1(...) __VA_ARGS__

namespace ct {

/// A part that a template may leave out. Leaving out a plain Ref is a fault.
template <class T>
struct OptionalRef : Ref<T> {
    using Ref<T>::Ref;
    OptionalRef(Ref<T> other)
        : Ref<T>(other)
    {
    }
};

/// A piece of behaviour on a node. The hooks run in the order in which they are declared here.
class Component : public Object {
public:
    Ref<Node> GetNode() const { return node; }

    /// Another component of the same node.
    template <class T>
    Ref<T> Get() const
    {
        return node->Get<T>();
    }

    /// Shows or hides the whole node.
    void SetActive(bool active) { node->SetActive(active); }
    bool IsActiveSelf() const { return node->IsActiveSelf(); }
    bool IsActiveInHierarchy() const { return node->IsActiveInHierarchy(); }

    /// Switches only this component. Its routines go on.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return isEnabled; }
    bool IsActiveAndEnabled() const { return isEnabled && node->IsActiveInHierarchy(); }

    /// Runs the first step at once. The routine ends when this component is destroyed or its node is hidden, and
    /// does not start on a hidden node.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines() { ++routineEpoch; }

    std::string Path() const override { return node ? node->Path() : ""; }

    /// Kept for the painters, who ask of every component in every frame what it draws: see `PaintRolesOf`.
    uint8_t& PaintRoleBits() const { return paintRoleBits; }

protected:
    /// Once, inside the call that first makes the node active. The parts below it have been created already.
    virtual void OnCreated() { }
    virtual void OnEnabled() { }
    /// Once, after the creator has had the chance to set fields, and before the first update.
    virtual void OnStart() { }
    /// Most components need none of these three. Their bodies here say so, and are then not called again.
    virtual void OnUpdate() { wants.update = false; }
    virtual void OnLateUpdate() { wants.lateUpdate = false; }
    virtual void OnEndOfFrame() { wants.endOfFrame = false; }
    virtual void OnDisabled() { }
    /// Only for a component that was created.
    virtual void OnDestroyed() { }

    /// A child was added, removed or moved.
    virtual void OnChildrenChanged() { }
    virtual void OnParentChanged() { }

    virtual void OnApplicationFocus(bool /*hasFocus*/) { }
    virtual void OnApplicationPause(bool /*isPaused*/) { }
    virtual void OnApplicationQuit() { }

private:
    friend class Node;
    friend class NodeTree;
    friend struct RoutineTask;
    friend RoutineHandle Routines::Start(Component&, Routine);

    void RefreshActivity();
    void Notify(void (Component::*hook)());

    struct FrameHooks {
        bool update = true;
        bool lateUpdate = true;
        bool endOfFrame = true;
    };

    Node* node = nullptr;
    FrameHooks wants;
    uint32_t routineEpoch = 0;
    bool isEnabled = true;
    bool isCreated = false;
    bool isRunning = false; // between OnEnabled and OnDisabled
    bool isStarted = false;
    mutable uint8_t paintRoleBits = 0;
};

/// Clones a component's node and answers the copy's component. The copy is hidden if the original is.
template <std::derived_from<Component> T>
Ref<T> Clone(const Ref<T>& original, Node* parent)
{
    return original->GetNode()->Clone(parent)->template Get<T>();
}

} // namespace ct
