#pragma once

#include "engine/scene/component.h"

namespace ct {

class HintGPController : public Component, public SingleInstance<HintGPController> {
public:
    void CalculateShowHintPriority() { } // PENDING
};

} // namespace ct
