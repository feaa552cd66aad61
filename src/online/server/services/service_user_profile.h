#pragma once

#include "online/server/server_reply.h"

#include <optional>

namespace ct {

/// What the server knows of an account.
struct UserProfileData {
    std::string AccessToken;
    int64_t ExpireTimestamp = 0;
    std::string UserDataShortJSON;
    std::string UserDataFullJSON;

    /// None unless the text is a JSON object.
    static std::optional<UserProfileData> Parse(std::string_view data);
};

/// Login, token, cloud save and public profile. Each callback comes exactly once, and may be left empty.
namespace ServiceUserProfile {

using ProfileCallback = std::function<void(SERVER_RESPONSE_CODE, const std::optional<UserProfileData>&)>;
using LoginCallback
    = std::function<void(SERVER_RESPONSE_CODE, const std::string& message, const std::optional<UserProfileData>&)>;

void RequestGoogleLogin(const std::string& userID, const std::string& googleAccessToken, LoginCallback callback);
void RequestRefreshToken(ProfileCallback callback);
void RequestSaveLocalData(const std::string& userID, const std::string& userDataFullJSON,
    const std::string& userDataShortJSON, Outcome callback);
void RequestGetUserData(ProfileCallback callback);
void RequestDeleteAccount(Outcome callback);
void RequestSyncUserProfile(const std::string& clientUserID, const std::string& userName, const std::string& avatarID,
    const std::string& frameID, Outcome callback);

/// Renews the token if it has expired, and then runs the action whether or not that worked.
void CheckRefreshToken(std::function<void()> action);

} // namespace ServiceUserProfile
} // namespace ct
