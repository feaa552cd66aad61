/*
 * Runs a login in two stages: the identity provider names the player, then the game server answers
 * with a token and perhaps a stored save. Begin raises the waiting screen and hands an Attempt to
 * the sign-in callback, which copies it on into the server callback. A good reply is written to
 * the user data and saved before any dialog opens. The reply's code and save then decide which
 * dialog follows.
 */
#include "online/profile/views/account_login.h"

#include "common/g_utils.h"
#include "core/hub/main_game_view.h"
#include "core/main_game.h"
#include "core/utils/main_game_utils.h"
#include "data/profile_records.h"
#include "data/user_data.h"
#include "framework/data_controller.h"
#include "online/profile/google_sign_in_controller.h"
#include "online/profile/user_profile_controller.h"

namespace ct::AccountLogin {
namespace {

/// "https://host/a/b.png?size=2" gives "/a/b.png".
std::string PathOf(std::string_view address)
{
    const size_t scheme = address.find("://");
    // The search starts after "://" so that its slashes are not taken for the path. In the example
    // the scheme is found at 5, the search starts at 8, the path begins at 12 and "?" stands at
    // 20, which gives 8 characters. With no "?" or "#" the length becomes huge, and substr stops
    // at the end of the text.
    const size_t path = address.find('/', scheme == address.npos ? 0 : scheme + 3);
    return path == address.npos ? "" : std::string(address.substr(path, address.find_first_of("?#", path) - path));
}

void Store(const platform::SignInAccount& account, const UserProfileData& reply)
{
    // The restore dialog reads this reply later, both for its comparison and for the save itself.
    UserProfileController::Instance->SetLastLoginUserData(reply);
    UserData::GoogleID() = account.userId;
    UserData::UserName() = account.displayName;
    UserProfile& profile = UserData::UserProfile();
    profile.AccessToken = reply.AccessToken;
    profile.ExpireTimestamp = reply.ExpireTimestamp;
    profile.GoogleUserProfile.UserID = account.userId;
    profile.GoogleUserProfile.Email = account.email;
    profile.GoogleUserProfile.DisplayName = account.displayName;
    profile.GoogleUserProfile.ImageURI = PathOf(account.pictureUrl);
    MainGame::Utils().SaveGame(false);
}

// Holds what one login needs across both callbacks. It is passed by copy, so it does not depend on
// Begin still running.
struct Attempt {
    Ref<BaseView> view;
    std::function<void()> refresh;
    WithoutSave withoutSave;

    void CallbackGoogleSignIn(bool signedIn) const
    {
        // A sign-in that fails or is given up ends without a message.
        if (!signedIn)
            return MainGame::View().SetActiveWaitingScreen(false);
        // The copy travels with the request, so the reply is stored with the account whose token
        // was sent, even if the controller's user changes meanwhile.
        const platform::SignInAccount account = *GoogleSignInController::Instance->GetLastGoogleSignInUser();
        ServiceUserProfile::RequestGoogleLogin(UserData::UserID(), account.idToken,
            [*this, account](SERVER_RESPONSE_CODE code, const std::string&,
                const std::optional<UserProfileData>& reply) { CallBackServerLogin(code, account, reply); });
    }

    void CallBackServerLogin(SERVER_RESPONSE_CODE code, const platform::SignInAccount& account,
        const std::optional<UserProfileData>& reply) const
    {
        MainGame::View().SetActiveWaitingScreen(false);
        if (!reply || reply->AccessToken.empty())
            return MainGame::View().ShowDialogMessage(DIALOG_MESSAGE_INFO::CannotConnectToServer);
        // The login is stored even when the view has closed in the meantime.
        Store(account, *reply);
        if (!view)
            return;
        // The refresh may capture the view itself, as the profile dialog's does, so it must come
        // after the check above.
        refresh();
        if (code != SERVER_RESPONSE_CODE::USER_EXISTED) {
            view->Action("SHOW_DIALOG_ACCOUNT_USER");
        } else if (!reply->UserDataFullJSON.empty()) {
            // The session value is set before the dialog opens, because the dialog takes it while
            // loading.
            DataController::SetSession(SESSION_TYPE::SAVE_RESTORE_USER_DATA, "restoreAuto");
            view->Action("SHOW_DIALOG_RESTORE_USER_DATA");
        } else if (withoutSave == WithoutSave::OpenAccount) {
            view->Action("SHOW_DIALOG_ACCOUNT_USER");
        }
    }
};

} // namespace

bool WarnIfOffline()
{
    if (GUtils::IsOffline())
        MainGame::View().ShowDialogMessage(DIALOG_MESSAGE_INFO::IsOffine);
    return GUtils::IsOffline();
}

void Begin(Ref<BaseView> view, std::function<void()> refresh, WithoutSave withoutSave)
{
    if (WarnIfOffline())
        return;
    MainGame::View().SetActiveWaitingScreen(true);
    GoogleSignInController::Instance->SignIn([attempt = Attempt{view, std::move(refresh), withoutSave}](
                                                 bool signedIn) { attempt.CallbackGoogleSignIn(signedIn); });
}

} // namespace ct::AccountLogin
