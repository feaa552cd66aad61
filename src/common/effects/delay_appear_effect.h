#pragma once

#include "engine/scene/component.h"

namespace ct {

/// Makes the shown children of its node appear one after another.
class DelayAppearEffect : public Component {
public:
    float Delay = 1; ///< Before the first child.
    float Delta = 1; ///< Between two children.
    float InvokeTime = 0; ///< Before each pass.
    bool IsLoop = false;
    FIELDS(Delay, Delta, InvokeTime, IsLoop)

    void DeactiveCoroutines() { StopAllRoutines(); }

private:
    void OnStart() override { StartRoutine(RunPasses()); }
    Routine RunPasses();
};

} // namespace ct
