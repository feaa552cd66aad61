#pragma once

#include "engine/reflect/enum.h"

namespace ct {

ENUM(SettingType, SoundEffect, SoundMusic, LocalNotification, HelpingHand);

/// The player's four switches. Whoever flips one also stores it in SingleParams.SettingData.
class MainGameGameSettings {
public:
    bool IsSoundEffectOn = true;
    bool IsSoundMusicOn = true;
    bool IsLocalNotification = true;
    bool IsHelpingHand = true;

    /// Applies the saved ones.
    void Loading();
    /// 0 is on.
    void SetData(SettingType settingType, int32_t data, bool isUserSwitch);
};

} // namespace ct
