#pragma once

#include "engine/scene/component.h"

namespace ct {

class EventLDBFakeManager : public Component, public SingleInstance<EventLDBFakeManager> {
public:
    void ProcessBeforeStartScence() { } // PENDING
};

} // namespace ct
