/*
 * Handles the account buttons: fetching the stored save to compare it, logging out, and deleting
 * the account after a second confirmation. Save and Restore share one request and differ in the
 * purpose bound to its callback. The reply is handed to UserProfileController, and a session value
 * tells the comparison dialog which of the two was asked for. Server callbacks are static and
 * receive a reference to the dialog that they test before use.
 */
#include "online/profile/views/dialog_account_user_view.h"

#include "core/hub/main_game_sound.h"
#include "core/hub/main_game_view.h"
#include "core/main_game.h"
#include "core/utils/main_game_utils.h"
#include "engine/templates/component_type.h"
#include "framework/data_controller.h"
#include "online/profile/user_profile_controller.h"
#include "online/profile/views/account_login.h"

namespace ct {

REGISTER_COMPONENT(DialogAccountUserView, BaseView)

namespace {

/// Every button here needs the network.
bool ClickOnline()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    return !AccountLogin::WarnIfOffline();
}

// Does nothing for a dialog that has gone, so callbacks can pass their reference on unchecked.
void Leave(BaseView* dialog)
{
    if (dialog)
        dialog->BasicAction(BASIC_ACTION_TYPE::BACK);
}

} // namespace

void DialogAccountUserView::FetchStoredSave(Purpose purpose)
{
    if (!ClickOnline())
        return;
    MainGame::View().SetActiveWaitingScreen(true);
    // The reference and purpose are bound in front, and the server's code and reply fill the
    // remaining parameters.
    ServiceUserProfile::RequestGetUserData(std::bind_front(CallBackGetUserData, Ref<BaseView>(this), purpose));
}

void DialogAccountUserView::CallBackGetUserData(
    Ref<BaseView> dialog, Purpose purpose, SERVER_RESPONSE_CODE code, const std::optional<UserProfileData>& reply)
{
    MainGameView& view = MainGame::View();
    view.SetActiveWaitingScreen(false);
    // This comes before the test for a missing reply, so a deleted account logs the player out
    // instead of being reported as a connection failure.
    if (code == SERVER_RESPONSE_CODE::USER_NOT_EXIST) {
        UserProfileController::LogOutAndResetData();
        Leave(dialog);
        return view.ShowDialogMessage(DIALOG_MESSAGE_INFO::AccountNotExist);
    }
    if (!reply) {
        Leave(dialog);
        return view.ShowDialogMessage(DIALOG_MESSAGE_INFO::CannotConnectToServer);
    }
    // Set for both purposes, since the comparison dialog reads the server's side from here.
    UserProfileController::Instance->SetLastLoginUserData(reply);
    MainGame::Utils().SaveGame(false);
    // An empty server save stops a restore but not a save, where it simply shows as zeros beside
    // the current progress.
    if (purpose == Purpose::Restore && reply->UserDataFullJSON.empty())
        return view.ShowDialogMessage(DIALOG_MESSAGE_INFO::AccountNoProgress);
    if (dialog) {
        DataController::SetSession(SESSION_TYPE::SAVE_RESTORE_USER_DATA, purpose == Purpose::Save ? "save" : "restore");
        dialog->Action("SHOW_DIALOG_RESTORE_USER_DATA");
    }
}

void DialogAccountUserView::OnBtnLogOut()
{
    if (!ClickOnline())
        return;
    // Logging out changes local data and sends no request to the server.
    UserProfileController::LogOutAndResetData();
    Leave(this);
}

void DialogAccountUserView::OnDeleteAccount()
{
    // Nothing is deleted yet; this opens the group whose Delete button sends the request.
    if (ClickOnline())
        ObjGroupConfirmDeleteAccount->SetActive(true);
}

void DialogAccountUserView::OnBtnCancelConfirmDeleteAccount()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    ObjGroupConfirmDeleteAccount->SetActive(false);
}

void DialogAccountUserView::OnBtnDeleteConfirmDeleteAccount()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    ObjGroupConfirmDeleteAccount->SetActive(false);
    MainGame::View().SetActiveWaitingScreen(true);
    ServiceUserProfile::RequestDeleteAccount(std::bind_front(CallBackDeleteAccount, Ref<BaseView>(this)));
}

void DialogAccountUserView::CallBackDeleteAccount(Ref<BaseView> dialog, bool succeeded)
{
    MainGame::View().SetActiveWaitingScreen(false);
    // The local identity is cleared after the server has confirmed. On failure the player stays
    // signed in and the dialog stays open.
    if (succeeded) {
        UserProfileController::LogOutAndResetData();
        Leave(dialog);
    }
    MainGame::View().ShowDialogMessage(
        succeeded ? DIALOG_MESSAGE_INFO::DeleteAccount : DIALOG_MESSAGE_INFO::CannotConnectToServer);
}

void DialogAccountUserView::OnClickClose()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_popup_close);
    Leave(this);
}

} // namespace ct
