/*
 * Ties a button or slider to one saved setting. OnStart reads the saved index, and each change
 * goes through Apply, which saves it, redraws the control and passes it to the game settings.
 */
#include "screens/shell/settings/change_state_array_button.h"

#include "core/main_game.h"
#include "core/utils/main_game_utils.h"
#include "data/parameter_records.h"
#include "data/user_data.h"
#include "engine/templates/component_type.h"

namespace ct {

REGISTER_COMPONENT(ChangeStateArrayButton, Component)

static constexpr float kFullSlider = 100;

void ChangeStateArrayButton::OnStart()
{
    indexBtn = UserData::SingleParams().SettingData.Get(ToString(MySettingType), DefaultIndexBtn);
    if (SliderSlider) {
        // Set silently, and then applied once by the explicit call below.
        SliderSlider->SetValueSilently(static_cast<float>(indexBtn));
        OnSlideChange();
    }
    RefreshUI();
}

void ChangeStateArrayButton::OnBtnChangeWithIndex(int32_t index)
{
    // The index wraps around: with two objects, state 1 moves on to 2 % 2 = 0. An empty list would
    // divide by zero.
    if (!ArrGo.empty())
        Apply(index % static_cast<int32_t>(ArrGo.size()));
}

void ChangeStateArrayButton::OnSlideChange()
{
    // The fraction is cut off, so 37.9 is saved as 37.
    Apply(static_cast<int32_t>(SliderSlider->Value()));
}

void ChangeStateArrayButton::Apply(int32_t index)
{
    indexBtn = index;
    UserData::SingleParams().SettingData.Set(ToString(MySettingType), index);
    RefreshUI();
    MainGame::GameSettings().SetData(MySettingType, index, true);
}

void ChangeStateArrayButton::RefreshUI()
{
    for (size_t state = 0; state < ArrGo.size(); ++state) {
        if (ArrGo[state])
            ArrGo[state]->SetActive(std::cmp_equal(state, indexBtn));
    }
    if (TxtInfo)
        TxtInfo->SetText(MainGame::Utils().StringFormatManual(static_cast<float>(indexBtn), 1));
    // A slider at 50 fills half of the image.
    if (FillArea && SliderSlider)
        FillArea->FillAmount = SliderSlider->Value() / kFullSlider;
}

} // namespace ct
