#pragma once

#include "core/hub/main_game_game_settings.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"
#include "engine/ui/widgets/slider.h"

namespace ct {

/// The control of one saved setting. It shows one of its objects for each state, and state 0 is on.
class ChangeStateArrayButton : public Component {
public:
    SettingType MySettingType = SettingType::SoundEffect;
    int32_t DefaultIndexBtn = 0;
    std::vector<Ref<Node>> ArrGo;
    OptionalRef<Label> TxtInfo;
    OptionalRef<Slider> SliderSlider;
    OptionalRef<Image> FillArea;
    FIELDS(MySettingType, DefaultIndexBtn, ArrGo, TxtInfo, SliderSlider, FillArea)

    void OnBtnChange() { OnBtnChangeWithIndex(indexBtn + 1); }
    void OnBtnChangeWithIndex(int32_t index);
    void OnSlideChange();
    HANDLERS(OnBtnChange, OnBtnChangeWithIndex, OnSlideChange)

    void RefreshUI();

private:
    void OnStart() override;
    void Apply(int32_t index);

    int32_t indexBtn = 0;
};

} // namespace ct
