#pragma once

#include "data/enums/tutorial.h"
#include "engine/base/object.h"

namespace ct {

class Button;

/// A short tutorial that has become due, and waits until no view has been open for a moment.
class PendingLesson {
public:
    /// It is given no more once `lastStep` is complete.
    PendingLesson(EnumCondition trigger, EnumTutorialStep lastStep)
        : trigger(trigger)
        , lastStep(lastStep)
    {
    }

    void Request();
    /// Once a frame. The lesson points at `focus`.
    void Update(Ref<Button> focus);

private:
    EnumCondition trigger;
    EnumTutorialStep lastStep;
    bool isRequested = false;
    float timeDelay = 0;
};

} // namespace ct
