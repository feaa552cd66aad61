/*
 * Sets the slider on its node at once or through a tween, cancelling any earlier glide first so
 * that two never compete for the value.
 */
#include "common/effects/effect_smooth_slider.h"

#include "engine/templates/component_type.h"
#include "engine/ui/widgets/slider.h"

namespace ct {

REGISTER_COMPONENT(EffectSmoothSlider, Component)

void EffectSmoothSlider::SetSliderValue(float newValue, bool isSmooth)
{
    const Ref<Slider> slider = Get<Slider>();
    glide.Cancel();
    if (!isSmooth || !IsActiveInHierarchy()) {
        slider->SetValue(newValue);
        return;
    }
    // At the end the target itself is set, so rounding in the interpolation cannot leave the
    // slider slightly off.
    const auto apply = [slider, from = slider->Value(), newValue](
                           float t) { slider->SetValue(t < 1 ? Lerp(from, newValue, t) : newValue); };
    glide = Tween::Progress(slider, TotalTime, apply).With(Ease::Linear).InRealTime();
}

} // namespace ct
