/*
 * Switches off the Animator on its node, either on request from a clip event or when a clip
 * finishes.
 */
#include "common/effects/animation_support.h"

#include "engine/motion/animator.h"
#include "engine/templates/component_type.h"

namespace ct {

REGISTER_COMPONENT(AnimationSupport, Component)
REGISTER_COMPONENT(StateMachineSupport, Component)

void AnimationSupport::DisableAnimator()
{
    if (const Ref<Animator> animator = Get<Animator>())
        animator->SetEnabled(false);
}

void StateMachineSupport::OnCreated()
{
    // The Animator is used unchecked, so the node must have one by the time this component is
    // created.
    Get<Animator>()->Finished.Connect(this, [this](const std::string& clipName) {
        if (State.empty() || clipName == State)
            Get<Animator>()->SetEnabled(false);
    });
}

} // namespace ct
