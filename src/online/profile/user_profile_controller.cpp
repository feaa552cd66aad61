/*
 * Answers whether the player is signed in, keeps the access token, and moves progress between this
 * device and the server. The account state lives in the global UserData, so most methods are
 * static, while the downloaded save is held by the instance. A login or a fetch hands its reply to
 * SetLastLoginUserData; after that the stored save can be summarised, or swapped in over the
 * current progress. The silent calls check the sign-in state before they send a request.
 */
#include "online/profile/user_profile_controller.h"

#include "common/g_utils.h"
#include "core/clock/time_controller.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/utils/main_game_utils.h"
#include "data/profile_records.h"
#include "data/user_data.h"
#include "engine/json/convert.h"
#include "engine/templates/component_type.h"
#include "online/server/general_upload_data.h"
#include "online/server/server_controller.h"

namespace ct {

REGISTER_COMPONENT(UserProfileController, Component)

// Each field is named after the consumable that it holds.
UserDataShort UserDataShort::OfThisGame()
{
    UserDataShort summary;
    ForEachField(summary, [](std::string_view name, int64_t& amount) {
        // The field name doubles as the lookup key, so Cash takes the amount of the consumable
        // "Cash". Renaming a field changes this lookup and the uploaded summary alike.
        amount = MainGame::UserResourceManager().GetResourceConsumableValue(name);
    });
    return summary;
}

bool UserProfileController::IsAlreadySignedIn()
{
    const UserProfile& profile = UserData::UserProfile();
    // A stored token is not enough, because logging out clears the Google identity but leaves the
    // token.
    return !profile.GoogleUserProfile.UserID.empty() && !UserData::GoogleID().empty() && !profile.AccessToken.empty();
}

bool UserProfileController::IsHasUserProfile()
{
    return IsAlreadySignedIn() && !UserData::UserName().empty();
}

bool UserProfileController::IsNeedRefreshToken()
{
    const int64_t expiry = UserData::UserProfile().ExpireTimestamp;
    // An expiry of 0 asks for no refresh. With an expiry of 1000 the answer is still false at 1000
    // and turns true at 1001.
    return IsAlreadySignedIn() && expiry > 0 && expiry < TimeController::GetTimestampFromRealTime();
}

std::string UserProfileController::GetAccessToken()
{
    return IsAlreadySignedIn() ? UserData::UserProfile().AccessToken : "";
}

void UserProfileController::RefreshToken(const UserProfileData& reply)
{
    // Storing no token would sign the player out without a word.
    if (reply.AccessToken.empty())
        return;
    UserData::UserProfile().AccessToken = reply.AccessToken;
    UserData::UserProfile().ExpireTimestamp = reply.ExpireTimestamp;
    MainGame::Utils().SaveGame(false);
}

void UserProfileController::LogOutAndResetData()
{
    // The empty id alone makes IsAlreadySignedIn false. Progress and user name stay, and this
    // method does not call SaveGame.
    UserData::GoogleID().clear();
    UserData::UserProfile().GoogleUserProfile.Reset();
}

void UserProfileController::SilentRefreshToken()
{
    if (!IsAlreadySignedIn() || GUtils::IsOffline())
        return;
    ServiceUserProfile::RequestRefreshToken([](SERVER_RESPONSE_CODE, const std::optional<UserProfileData>& reply) {
        if (reply)
            RefreshToken(*reply);
    });
}

void UserProfileController::SilentSyncUserProfile()
{
    // The pending mark is removed on success, so a sync that was skipped or failed is tried again
    // at the next call.
    if (!IsAlreadySignedIn() || !ServerController::HasCacheSync(CacheToSyncToServer::UserProfile)
        || GUtils::IsOffline())
        return;
    const UserProfile& profile = UserData::UserProfile();
    ServiceUserProfile::RequestSyncUserProfile(
        UserData::UserID(), UserData::UserName(), profile.UsingAvatarName, profile.UsingFrameName, [](bool succeeded) {
            if (succeeded)
                ServerController::RemoveCacheSync(CacheToSyncToServer::UserProfile);
        });
}

void UserProfileController::ProcessSilentSaveUserDataToServer()
{
    if (IsAlreadySignedIn())
        ServiceUserProfile::RequestSaveLocalData(
            UserData::UserID(), GetSavedUserDataFullJSON(), GetSavedDataShortJSON(), {});
}

std::string UserProfileController::GetSavedDataShortJSON()
{
    GeneralUploadData body;
    const UserDataShort summary = UserDataShort::OfThisGame();
    ForEachField(summary, [&](std::string_view name, int64_t amount) { body.AddFieldValue(name, amount); });
    return body.GetJson();
}

std::string UserProfileController::GetSavedUserDataFullJSON()
{
    return UserData::Instance().ToText();
}

UserDataShort UserProfileController::GetLastLoginUserDataShort() const
{
    // With no download, or a summary that cannot be read, the result has zero in its five fields.
    return FromJsonText<UserDataShort>(lastUserProfileData ? lastUserProfileData->UserDataShortJSON : "")
        .value_or(UserDataShort());
}

bool UserProfileController::OverrideUserDataFromLastLoginUserData()
{
    // Parsing comes before any change, so an unreadable save leaves the current progress in place.
    const std::any root = UserData::Instance().Parse(lastUserProfileData ? lastUserProfileData->UserDataFullJSON : "");
    if (!root.has_value())
        return false;
    // The old root has to be taken before SetInstance, since afterwards UserData holds the new
    // one.
    replacedRoots.push_back(UserData::Instance().GetBaseData().Value());
    UserData::Instance().SetInstance(root);
    return true;
}

} // namespace ct
