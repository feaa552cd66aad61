/*
 * Takes over the stored settings and later changes to them, keeps each as an on or off flag, and
 * passes the effects on to the audio and the hints. Loading sends each stored value through
 * SetData, as a switch by the player does.
 */
#include "core/hub/main_game_game_settings.h"

#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "data/parameter_records.h"
#include "data/user_data.h"
#include "framework/enum_helpers.h"
#include "progression/hints/hint_gp_controller.h"

namespace ct {

void MainGameGameSettings::Loading()
{
    // Passes true so that the stored values also reach the audio muting.
    for (const auto& [name, value] : UserData::SingleParams().SettingData)
        SetData(EnumHelpers<SettingType>::Convert(name), value, true);
}

void MainGameGameSettings::SetData(SettingType settingType, int32_t data, bool isUserSwitch)
{
    // Stored the other way round: 0 is on, and any other number is off.
    const bool isOn = data == 0;
    switch (settingType) {
    case SettingType::SoundEffect:
        IsSoundEffectOn = isOn;
        if (isUserSwitch && isOn)
            MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
        if (isUserSwitch)
            Audio::SetSoundMuted(!isOn);
        break;
    case SettingType::SoundMusic:
        IsSoundMusicOn = isOn;
        if (isUserSwitch)
            Audio::SetMusicMuted(!isOn);
        break;
    case SettingType::LocalNotification: IsLocalNotification = isOn; break;
    case SettingType::HelpingHand:
        IsHelpingHand = isOn;
        // There may be no hint controller yet; the flag is kept either way.
        if (HintGPController::Instance)
            HintGPController::Instance->CalculateShowHintPriority();
        break;
    }
}

} // namespace ct
