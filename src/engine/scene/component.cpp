/*
 * Derives a component's created, enabled and disabled hooks from two facts, whether its node is
 * active in the hierarchy and whether the component itself is enabled.
 */
#include "engine/scene/component.h"

#include "engine/base/fault.h"
#include "engine/scene/node_tree.h"
#include "platform/log.h"

namespace ct {

void Component::SetEnabled(bool enabled)
{
    isEnabled = enabled;
    if (node)
        RefreshActivity();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    // Only the node's activity counts here, so a disabled component can still start routines.
    if (IsAlive() && node->IsActiveInHierarchy())
        return Routines::Start(*this, std::move(routine));
    Log::Warning("A routine was not started because {} is hidden", Path());
    return {};
}

void Component::RefreshActivity()
{
    if (!isCreated && node->IsActiveInHierarchy()) {
        isCreated = true;
        Notify(&Component::OnCreated);
    }
    if (isRunning == IsActiveAndEnabled())
        return;
    // Flipped before the hook runs. A hook that hides the node or disables the component re-enters
    // this method, which must see the new state to send the matching OnDisabled.
    isRunning = !isRunning;
    if (isRunning && !isStarted)
        NodeTree::AwaitStart(*this);
    Notify(isRunning ? &Component::OnEnabled : &Component::OnDisabled);
}

void Component::Notify(void (Component::*hook)())
{
    if (isCreated && IsAlive())
        Guarded(this, [&] { (this->*hook)(); });
}

} // namespace ct
