#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace ct {

/// Handlers for the events of a clip.
class AnimationSupport : public Component {
public:
    void DisableThisObject() { SetActive(false); }
    void DestroyThisObject() { GetNode()->Destroy(); }
    void DisableAnimator();
    void AnimationDone() { callBackAction.Emit(); }
    HANDLERS(DisableThisObject, DestroyThisObject, DisableAnimator, AnimationDone)

    /// Runs at every AnimationDone, for as long as its owner lives.
    void AddActionDone(Ref<Object> owner, std::function<void()> action)
    {
        callBackAction.Connect(owner, std::move(action));
    }

private:
    Signal<> callBackAction;
};

/// Disables the Animator on its node when a clip has ended.
class StateMachineSupport : public Component {
public:
    std::string State; ///< The clip; any, if empty.
    FIELDS(State)

private:
    void OnCreated() override;
};

} // namespace ct
