#pragma once

#include "data/enums/screens.h"
#include "data/general_resource_data.h"

#include <string_view>

namespace ct {

ENUM(DialogItemInfoType, Info_Only, FindItem);

/// Opens the dialogs that rules and screens share.
class MainGameView {
public:
    /// What was last asked for.
    bool IsShowingWaiting = false;

    void SetActiveWaitingScreen(bool active, bool hasFade = false, bool showSplash = false);

    void ShowDialogMessage(DIALOG_MESSAGE_INFO code, std::string_view reason = {});
    /// With `needToTranslate` the first two are keys, and `param` fills the message's {0}.
    void ShowDialogMessage(
        std::string_view messageTitle, std::string_view messageDes, bool needToTranslate, std::string_view param = {});
    void ShowDialogMessageWithCustomerSupport(DIALOG_MESSAGE_INFO code, std::string_view reason = {});
    void ShowDialogMessageWithCustomerSupport(
        std::string_view messageTitle, std::string_view messageDes, bool needToTranslate, std::string_view param = {});

    /// Says how much is missing, and leads to where it can be had.
    void ShowDialogWhenRequestMoreResource(const GeneralResourceData& missing);
    /// The same for what the player lacks of that cost.
    void AskForMissing(GeneralResourceData cost);
    void ShowDialogItemInfo(DialogItemInfoType type, const GeneralResourceData& resource);
};

} // namespace ct
