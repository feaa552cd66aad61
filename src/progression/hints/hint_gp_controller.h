#pragma once

#include "data/enums/progression.h"
#include "engine/scene/component.h"

namespace ct {

class HintGPController : public Component, public SingleInstance<HintGPController> {
public:
    /// These two do nothing, and answer false, while there is no controller.
    static void CheckHint(bool /*active*/, HINT_TYPE, Ref<Node> /*target*/, bool /*forceCalculate*/ = false) {
    } // PENDING
    static bool IsHintExist(HINT_TYPE, Ref<Node> /*target*/) { return false; } // PENDING
    void CalculateShowHintPriority() { } // PENDING
};

} // namespace ct
