/*
 * Hides the shown children of a node and brings them back in turn, each through a HideFor routine
 * of its own.
 */
#include "common/effects/delay_appear_effect.h"

#include "engine/templates/component_type.h"

namespace ct {

REGISTER_COMPONENT(DelayAppearEffect, Component)

static Routine HideFor(Ref<Node> child, float seconds)
{
    child->SetActive(false);
    co_await Seconds(seconds);
    if (child)
        child->SetActive(true);
}

Routine DelayAppearEffect::RunPasses()
{
    do {
        if (InvokeTime > 0)
            co_await Seconds(InvokeTime);
        float seconds = Delay;
        // With Delay 1 and Delta 0.5, three shown children return after 1, 1.5 and 2 seconds;
        // children already hidden take up no step.
        for (Node* child : std::vector(GetNode()->Children())) {
            if (child->IsActiveSelf()) {
                StartRoutine(HideFor(child, seconds));
                seconds += Delta;
            }
        }
        // Without this wait, a loop with no InvokeTime would never yield.
        if (InvokeTime <= 0)
            co_await NextFrame();
    } while (IsLoop);
}

} // namespace ct
