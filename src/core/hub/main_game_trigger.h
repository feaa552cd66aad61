#pragma once

#include "engine/base/signal.h"

namespace ct {

/// Fires once a run, when the first restaurant and its controllers are in place.
class MainGameTrigger {
public:
    /// Runs at once if that has already happened.
    void AddCallback_LoadingDone(Ref<Object> owner, std::function<void()> callback)
    {
        if (!callback)
            return;
        if (isAlreadyLoadingDone)
            callback();
        else
            triggerLoadingDone.Connect(owner, std::move(callback));
    }

    void ProcessLoadingDone()
    {
        isAlreadyLoadingDone = true;
        triggerLoadingDone.Emit();
    }

    bool IsAlreadyLoadingDone() const { return isAlreadyLoadingDone; }

private:
    Signal<> triggerLoadingDone;
    bool isAlreadyLoadingDone = false;
};

} // namespace ct
