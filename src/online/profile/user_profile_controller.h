#pragma once

#include "engine/scene/component.h"
#include "online/profile/user_profile_frame_avatar.h"
#include "online/server/services/service_user_profile.h"

#include <any>

namespace ct {

/// A save at a glance, for choosing between the one here and the one on the server.
struct UserDataShort {
    int64_t FacilityRating = 0;
    int64_t ServiceRating = 0;
    int64_t MenuRating = 0;
    int64_t Cash = 0;
    int64_t Diamond = 0;
    FIELDS(FacilityRating, ServiceRating, MenuRating, Cash, Diamond)

    static UserDataShort OfThisGame();
};

/// The player's account: whether they are signed in, their token, and the save that goes to and from the server.
class UserProfileController : public Component, public SingleInstance<UserProfileController> {
public:
    static UserProfileFrameAvatar FrameAvatar() { return {}; }

    static bool IsAlreadySignedIn();
    static bool IsHasUserProfile();
    /// Only once the token has expired, never ahead of time.
    static bool IsNeedRefreshToken();
    /// Empty unless signed in, though a token stays stored after signing out.
    static std::string GetAccessToken();
    static void RefreshToken(const UserProfileData& reply);
    static void LogOutAndResetData();

    /// These do nothing when signed out, and tell nobody how they went.
    static void SilentRefreshToken();
    static void SilentSyncUserProfile();
    static void ProcessSilentSaveUserDataToServer();

    static std::string GetSavedDataShortJSON();
    static std::string GetSavedUserDataFullJSON();

    void SetLastLoginUserData(std::optional<UserProfileData> reply) { lastUserProfileData = std::move(reply); }
    const std::optional<UserProfileData>& GetLastLoginUserData() const { return lastUserProfileData; }
    UserDataShort GetLastLoginUserDataShort() const;
    /// Replaces all progress by the downloaded save. False, and nothing changes, if there is none that can be read.
    bool OverrideUserDataFromLastLoginUserData();

private:
    void OnCreated() override { BecomeInstance(); }

    std::optional<UserProfileData> lastUserProfileData;
    /// The game runs on for a moment after a restore, and may still point into these.
    std::vector<std::any> replacedRoots;
};

} // namespace ct
