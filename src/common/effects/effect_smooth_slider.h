#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/component.h"

namespace ct {

/// Lets the slider on its node glide to a new value, in real time.
class EffectSmoothSlider : public Component {
public:
    float TotalTime = 0.5f;
    FIELDS(TotalTime)

    /// A hidden slider always jumps.
    void SetSliderValue(float newValue, bool isSmooth = true);

private:
    Tween glide;
};

} // namespace ct
