/*
 * Adds up unscaled time without input, so a paused or slowed game still counts, and calls
 * IdleAction when the threshold is reached.
 */
#include "progression/hints/idle_hint_trigger.h"

#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "engine/ui/input/input.h"

namespace ct {

REGISTER_COMPONENT(IdleHintTrigger, Component)

void IdleHintTrigger::OnUpdate()
{
    if (Input::IsPlayerActive()) {
        idleTimer = 0;
        hasTriggered = false;
        return;
    }
    idleTimer += Time::UnscaledDelta();
    // The exchange marks the idle spell as used even if IdleAction is empty, so an action set
    // later waits for new input.
    if (idleTimer >= IdleTimeThreshold && !std::exchange(hasTriggered, true) && IdleAction)
        IdleAction();
}

} // namespace ct
