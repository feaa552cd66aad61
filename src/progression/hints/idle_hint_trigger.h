#pragma once

#include "engine/scene/component.h"

namespace ct {

/// Runs IdleAction once each time that the player has done nothing for a while.
class IdleHintTrigger : public Component {
public:
    float IdleTimeThreshold = 5;
    FIELDS(IdleTimeThreshold)

    std::function<void()> IdleAction;

private:
    void OnUpdate() override;

    float idleTimer = 0;
    bool hasTriggered = false;
};

} // namespace ct
