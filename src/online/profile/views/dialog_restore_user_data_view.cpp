/*
 * Compares the progress on this device with the last save received from the server, then uploads
 * the one or restores the other. The caller must first pass the reply to UserProfileController and
 * set the session value that picks the visible group of buttons. An upload ends in a message,
 * while a restore swaps the user data, repairs what depends on it, saves and restarts the game.
 */
#include "online/profile/views/dialog_restore_user_data_view.h"

#include "config/tier_tables.h"
#include "core/game_data.h"
#include "core/hub/main_game_config.h"
#include "core/hub/main_game_sound.h"
#include "core/hub/main_game_view.h"
#include "core/main_game.h"
#include "core/rules/game_data_tier.h"
#include "core/utils/main_game_utils.h"
#include "data/profile_records.h"
#include "data/user_data.h"
#include "engine/templates/component_type.h"
#include "framework/data_controller.h"
#include "online/profile/user_profile_controller.h"
#include "online/profile/views/account_login.h"
#include "progression/world_map/world_map_controller.h"

namespace ct {

REGISTER_COMPONENT(SaveSummary, Component)
REGISTER_COMPONENT(DialogRestoreUserDataView, BaseView)

void SaveSummary::Show(const TierLibData* tier, const UserDataShort& save)
{
    // The tier may be null; the map configuration is then null as well, and the lookup is skipped.
    Tier->Show(tier, tier ? MainGame::Config().GetWorldMapConfigByTierType(tier->TierType) : nullptr);
    TxtCash->SetText(std::to_string(save.Cash));
    TxtDiamond->SetText(std::to_string(save.Diamond));
}

void DialogRestoreUserDataView::LoadingUI()
{
    // One group is shown at a time. "restoreAuto", set after a login, shows the second, and a
    // value other than the two restore words falls through to the save group.
    const auto state = DataController::TakeSession<std::string>(SESSION_TYPE::SAVE_RESTORE_USER_DATA);
    ObjGroupRestore->SetActive(state == "restore");
    ObjGroupRestoreAuto->SetActive(state == "restoreAuto");
    ObjGroupSave->SetActive(state != "restore" && state != "restoreAuto");

    GameDataTier& tiers = GameData::Tier();
    const UserDataShort stored = UserProfileController::Instance->GetLastLoginUserDataShort();
    Current->Show(tiers.TierAchievementDataInWorldMapLimit(), UserDataShort::OfThisGame());
    // The ratings go in as facility, menu, service, while the struct lists facility, service,
    // menu. They share one type, so the compiler would not notice a swap.
    Old->Show(tiers.TierAchievementData(stored.FacilityRating, stored.MenuRating, stored.ServiceRating), stored);
}

void DialogRestoreUserDataView::OnBtnSave()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    if (AccountLogin::WarnIfOffline())
        return;
    MainGame::View().SetActiveWaitingScreen(true);
    // The upload takes the progress as it is at the click, not the figures read when the dialog
    // loaded.
    ServiceUserProfile::RequestSaveLocalData(UserData::UserID(), UserProfileController::GetSavedUserDataFullJSON(),
        UserProfileController::GetSavedDataShortJSON(), std::bind_front(CallBackSaveAccount, Ref<BaseView>(this)));
}

void DialogRestoreUserDataView::CallBackSaveAccount(Ref<BaseView> dialog, bool succeeded)
{
    MainGame::View().SetActiveWaitingScreen(false);
    // After a failure the dialog stays open for another try. The message appears even if the
    // dialog has already gone.
    if (succeeded && dialog)
        dialog->CloseSelf();
    MainGame::View().ShowDialogMessage(
        succeeded ? DIALOG_MESSAGE_INFO::SaveData : DIALOG_MESSAGE_INFO::CannotConnectToServer);
}

void DialogRestoreUserDataView::OnBtnRestore()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    if (AccountLogin::WarnIfOffline())
        return;
    // The token inside the stored save is as old as that save.
    const UserProfile signedIn = UserData::UserProfile();
    // A failed override has changed nothing, so returning here leaves the game as it was.
    if (!UserProfileController::Instance->OverrideUserDataFromLastLoginUserData())
        return MainGame::View().ShowDialogMessage(DIALOG_MESSAGE_INFO::CannotConnectToServer);
    // UserProfile() now reads from the restored save, which is why the profile was copied by value
    // beforehand. The current token and expiry are put back; the other profile fields come from
    // the restored save.
    UserData::UserProfile().AccessToken = signedIn.AccessToken;
    UserData::UserProfile().ExpireTimestamp = signedIn.ExpireTimestamp;

    // These steps work on the restored data and so must follow the override. Saving comes before
    // the restart, so that the adjusted progress is already stored when the game starts over.
    MainGame::Utils().ResetTimerAndRefreshCounters();
    WorldMapController::ProcessWorldMapDataRestore();
    MainGame::Utils().SaveGame(true);
    MainGame::Utils().RestartGame();
}

void DialogRestoreUserDataView::OnClickClose()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_popup_close);
    BasicAction(BASIC_ACTION_TYPE::BACK);
}

} // namespace ct
