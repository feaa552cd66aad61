/*
 * Opens shared popups by leaving their data in the session and then pushing a view by name. The
 * data is stored first in each case, so that it is there when the view opens. Message codes are
 * turned into text keys through a table and then take the same path as messages given as text. A
 * shortage of a resource shows a tooltip and, for the currencies handled here, also opens the
 * place to get more.
 */
#include "core/hub/main_game_view.h"

#include "common/tooltips/tool_tip_view.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "engine/base/format.h"
#include "framework/data_controller.h"
#include "framework/enum_helpers.h"
#include "framework/text/localization.h"
#include "framework/views/view_manager.h"
#include "screens/shell/waiting_screen_view.h"

namespace ct {
namespace {

struct CodedMessage {
    DIALOG_MESSAGE_INFO Code;
    std::string_view Title;
    std::string_view Message;
    // False drops the caller's reason, and the message is then filled with an empty parameter.
    bool KeepsReason = true;
    /// False where the dialog with a support button shows the general message instead.
    bool SuitsSupport = true;
};

using enum DIALOG_MESSAGE_INFO;

constexpr CodedMessage kGeneralMessage{None, "UI_Error_Cannot_Complete", "UI_Error_Sorry"};
// Titles and messages are localization keys, because both callers ask for translation. A code
// without a row gets the general message.
constexpr CodedMessage kCodedMessages[] = {
    {IsOffine, "UI_Error_Network_Error", "UI_Error_Offline"},
    {SignInGoogle, "UI_Error_SignIn_Google", "UI_Error_Google_Account"},
    {ReInit, "", "UI_Error_Please_Wait"},
    {RetryFailed, "", "UI_Error_Cannot_Connect_To_Server"},
    {ServerBusy, "", "UI_Error_Server_Busy"},
    {NetworkError, "UI_Error_Network_Error", "UI_Error_Network_Failed"},
    {UnableReceiveData, "", "UI_Error_Unable_To_Receive_Data"},
    {CannotConnectToServer, "", "UI_Error_Cannot_Connect_To_Server", false},
    {VideoNotAvailable, "UI_Watch_Video_Not_Available", "UI_Watch_Video_Please_Wait", false, false},
    {DeleteAccount, "DeleteAccount", "DeleteAccountDes", false, false},
    {SaveData, "SaveData", "SaveDataDes", false, false},
    {AccountNotExist, "AccountNotExist", "AccountNotExistDes", false, false},
    {AccountNoProgress, "AccountNoProgress", "AccountNoProgressDes", false, false},
};

// The result refers to a constant, so callers may keep the reference. For example,
// VideoNotAvailable finds its own row without support; with support that row is passed over, the
// search runs out and kGeneralMessage comes back, which does keep the reason.
const CodedMessage& MessageOf(DIALOG_MESSAGE_INFO code, bool withSupport)
{
    for (const CodedMessage& message : kCodedMessages) {
        if (message.Code == code && (message.SuitsSupport || !withSupport))
            return message;
    }
    return kGeneralMessage;
}

// The slot has to be the one that the named view reads. The title goes in first and the message
// second, and without translation both are stored as given and the parameter is ignored.
void OpenDialog(std::string_view viewName, SESSION_TYPE slot, std::string_view title, std::string_view message,
    bool needToTranslate, std::string_view param)
{
    std::vector<std::string> texts{std::string(title), std::string(message)};
    if (needToTranslate) {
        // Filled even with no reason, or the player would read the placeholder.
        texts = {Localize(title), Localize(message, param)};
    }
    DataController::SetSession(slot, std::move(texts));
    ViewManager::PushView(viewName, VIEW_LAYER::POPUP);
}

void OfferCatSupply(RESOURCE_CONSUMABLES currency)
{
    // Returns before the session is touched, so a popup that is already open does not have its
    // currency replaced.
    if (ViewManager::FindViewByName("PopupCatSupply"))
        return;
    DataController::SetSession("PopupCatSupplyCurrency", currency);
    ViewManager::PushView("PopupCatSupply", VIEW_LAYER::POPUP);
}

void OfferDiamonds()
{
    // An open shop is told to change its tab instead of being pushed twice. A new one finds the
    // tab's name in the session.
    if (ViewManager::FindViewByName("ShopMain"))
        return ViewManager::SendEvent("ShopMain", "SWITCH_CURRENCY_TAB");
    DataController::SetSession(SESSION_TYPE::OPEN_TAB_NAME, "BTN_CURRENCY");
    ViewManager::PushView("ShopMain", VIEW_LAYER::POPUP);
}

} // namespace

void MainGameView::SetActiveWaitingScreen(bool active, bool hasFade, bool showSplash)
{
    // Records the request itself, so it turns false even when no waiting screen is found to close.
    IsShowingWaiting = active;
    if (active) {
        DataController::SetSession(
            SESSION_TYPE::POP_UP_WAITING, WaitingScreenData{.Fade = hasFade, .Splash = showSplash});
        ViewManager::PushView("WaitingScreen", VIEW_LAYER::WAITING);
    } else if (const auto screen = ViewManager::FindViewByName<WaitingScreenView>("WaitingScreen")) {
        screen->ClosePopUp();
    }
}

void MainGameView::ShowDialogMessage(DIALOG_MESSAGE_INFO code, std::string_view reason)
{
    const CodedMessage& coded = MessageOf(code, false);
    ShowDialogMessage(coded.Title, coded.Message, true, coded.KeepsReason ? reason : "");
}

void MainGameView::ShowDialogMessage(
    std::string_view messageTitle, std::string_view messageDes, bool needToTranslate, std::string_view param)
{
    OpenDialog("DialogMessage", SESSION_TYPE::DIALOG_MESSAGE, messageTitle, messageDes, needToTranslate, param);
}

void MainGameView::ShowDialogMessageWithCustomerSupport(DIALOG_MESSAGE_INFO code, std::string_view reason)
{
    const CodedMessage& coded = MessageOf(code, true);
    ShowDialogMessageWithCustomerSupport(coded.Title, coded.Message, true, coded.KeepsReason ? reason : "");
}

void MainGameView::ShowDialogMessageWithCustomerSupport(
    std::string_view messageTitle, std::string_view messageDes, bool needToTranslate, std::string_view param)
{
    OpenDialog("DialogMessageWithCustomerSupport", SESSION_TYPE::DIALOG_MESSAGE_WITH_CUSTOMER_SUPPORT, messageTitle,
        messageDes, needToTranslate, param);
}

void MainGameView::ShowDialogWhenRequestMoreResource(const GeneralResourceData& missing)
{
    // Only a consumable's name is converted. A resource of any other group becomes Unknown and
    // ends in the default case, with a plain tooltip and no offer.
    const auto consumable = missing.Group() == RESOURCE_GROUP::Consumables
        ? EnumHelpers<RESOURCE_CONSUMABLES>::Convert(missing.ResourceName)
        : RESOURCE_CONSUMABLES::Unknown;
    switch (consumable) {
    case RESOURCE_CONSUMABLES::Cash:
    // Both currencies lead to the same popup, so the one that is short is passed along. If 30
    // Diamond are missing, the tooltip gets 30 and the shop opens at its currency tab instead.
    case RESOURCE_CONSUMABLES::EventLDBCurrency:
        ToolTipView::ShowMessage("Not_Enough_CashValue", {missing.ResourceValue});
        return OfferCatSupply(consumable);
    case RESOURCE_CONSUMABLES::Diamond:
        ToolTipView::ShowMessage("Not_Enough_DiamondValue", {missing.ResourceValue});
        return OfferDiamonds();
    default: ToolTipView::ShowMessage("NeedMoreResource");
    }
}

void MainGameView::AskForMissing(GeneralResourceData cost)
{
    ShowDialogWhenRequestMoreResource(MainGame::UserResourceManager().GetNeedMoreResource(cost));
}

void MainGameView::ShowDialogItemInfo(DialogItemInfoType type, const GeneralResourceData& resource)
{
    // These two are stored under text keys and not under a SESSION_TYPE, so a changed spelling
    // here would not be caught by the compiler.
    DataController::SetSession("DialogItemInfoType", type);
    DataController::SetSession("DialogItemInfoResource", resource);
    ViewManager::PushView("DialogItemInfo", VIEW_LAYER::HINT);
}

} // namespace ct
