#pragma once

#include "framework/views/base_view.h"

namespace ct {

class Label;
class EffectSmoothSlider;

/// The first view: it shows how far the start-up has come, loads the restaurant and then gives way to it.
class SplashScreenView : public BaseView {
public:
    Ref<Label> TextLoading;
    Ref<EffectSmoothSlider> Slider;
    FIELDS(TextLoading, Slider)

    static int32_t GetPercent(float fromPercent, float toPercent, float currentValue);

private:
    void OnUpdate() override;
    Routine LoadRestaurant();

    float waitingMainGameInitSeconds = 3;
    float totalMainGameInitSeconds = 0;
    bool isLoadingScene = false;
    int32_t shownPercent = -1;
};

} // namespace ct
