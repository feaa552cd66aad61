/*
 * Handles login, token renewal, the saved game and the account through the user profile service.
 * Call builds each request, and SendForProfile reads the replies that hold a profile.
 * CheckRefreshToken ties this to the other services: ServiceCall runs its FreshBearer requests
 * through it, so that they go out with a renewed token where one is needed.
 */
#include "online/server/services/service_user_profile.h"

#include "common/build_info.h"
#include "online/profile/user_profile_controller.h"
#include "online/server/services/service_call.h"
#include "platform/log.h"

namespace ct {

using enum SERVER_RESPONSE_CODE;
using Auth = ServiceCall::Auth;

// Checks only that the data is a JSON object; one that lacks some of these fields still counts as
// a profile.
std::optional<UserProfileData> UserProfileData::Parse(std::string_view data)
{
    const Json json = Json::Parse(data).value_or(Json());
    if (!json.IsObject())
        return std::nullopt;
    return UserProfileData{json["accessToken"].AsText(), json["expireTimestamp"].AsLong(),
        json["userDataShortJSON"].AsText(), json["userDataFullJSON"].AsText()};
}

namespace ServiceUserProfile {

// Without the last two arguments the body has no fields and SUCCESS is the one good code.
static ServiceCall Call(const std::string& name, std::string action, Auth auth, const GeneralUploadData& body = {},
    std::vector<SERVER_RESPONSE_CODE> successes = {SUCCESS})
{
    return {.Tag = "ServiceUserProfile - " + name,
        .Service = LINUX_SERVICES_TYPE::USER_PROFILE,
        .Action = std::move(action),
        .Authorization = auth,
        .Body = body.GetJson(),
        .Successes = std::move(successes)};
}

static void SendForProfile(const ServiceCall& call, ProfileCallback callback)
{
    call.Send([callback](const ServerReply& reply, bool succeeded) {
        // The profile is also missing when a successful reply holds no JSON object, so the code
        // alone does not promise one.
        if (callback)
            callback(reply.Code, succeeded ? UserProfileData::Parse(reply.Data) : std::nullopt);
    });
}

// Goes without a bearer token, as the login is what brings one. The code tells the caller whether
// the user is new or already existed.
void RequestGoogleLogin(const std::string& userID, const std::string& googleAccessToken, LoginCallback callback)
{
    Call("RequestGoogleLogin", "/login-by-google-token", Auth::None,
        {{"userID", userID}, {"googleAccessToken", googleAccessToken}, {"env", BuildInfo::BuildFlavor}},
        {NEW_USER_CREATED, USER_EXISTED, SUCCESS})
        .Send([callback](const ServerReply& reply, bool succeeded) {
            if (callback)
                callback(reply.Code, reply.Message, succeeded ? UserProfileData::Parse(reply.Data) : std::nullopt);
        });
}

// Has to stay Bearer: with FreshBearer, Send would call CheckRefreshToken, which would call this
// again without end while the token needs renewal.
void RequestRefreshToken(ProfileCallback callback)
{
    SendForProfile(Call("RequestRefreshToken", "/refresh-token", Auth::Bearer), std::move(callback));
}

void RequestSaveLocalData(const std::string& userID, const std::string& userDataFullJSON,
    const std::string& userDataShortJSON, Outcome callback)
{
    // MaskCredentials finds the saved game by the name userDataFullJSON, so a new name here has to
    // be matched there.
    Call("RequestSaveLocalData", "/save-user-data", Auth::FreshBearer,
        {{"userID", userID}, {"userDataShortJSON", userDataShortJSON}, {"userDataFullJSON", userDataFullJSON}})
        .SendForOutcome(std::move(callback));
}

void RequestGetUserData(ProfileCallback callback)
{
    // USER_NOT_EXIST is an expected answer and not logged as a failure; the callback tells it from
    // SUCCESS by the code.
    SendForProfile(Call("RequestGetUserData", "/get-user-data", Auth::FreshBearer, {}, {SUCCESS, USER_NOT_EXIST}),
        std::move(callback));
}

void RequestDeleteAccount(Outcome callback)
{
    // An account that is already gone counts as deleted, so the outcome is true for USER_NOT_EXIST
    // too.
    Call("RequestDeleteAccount", "/delete-account", Auth::FreshBearer, {}, {SUCCESS, USER_NOT_EXIST})
        .SendForOutcome(std::move(callback));
}

void RequestSyncUserProfile(const std::string& clientUserID, const std::string& userName, const std::string& avatarID,
    const std::string& frameID, Outcome callback)
{
    Call("RequestSyncUserProfile", "/sync-userprofile", Auth::FreshBearer,
        {{"clientUserID", clientUserID}, {"userName", userName}, {"avatarID", avatarID}, {"frameID", frameID}})
        .SendForOutcome(std::move(callback));
}

// Runs the action once in either case: before this returns if the token needs no renewal, or else
// when the renewal is answered.
void CheckRefreshToken(std::function<void()> action)
{
    if (!UserProfileController::IsNeedRefreshToken())
        return action();
    Log::Info("[ServerController.CheckRefreshToken - CheckRefreshToken]");
    RequestRefreshToken([action](SERVER_RESPONSE_CODE, const std::optional<UserProfileData>& profile) {
        // The new token must be stored before the action, which reads it through GetAccessToken.
        if (profile)
            UserProfileController::RefreshToken(*profile);
        // Also runs after a failed renewal, so the request still goes out, with the old token, and
        // its caller gets an answer.
        action();
    });
}

} // namespace ServiceUserProfile
} // namespace ct
