#pragma once

#include "engine/scene/component.h"

namespace ct {

class UserProfileFrameAvatar {
public:
    void CheckAndInitAvatarFrameData() { } // PENDING
    void UnlockFrame(std::string_view) { } // PENDING
    bool IsUnlockedFrame(std::string_view) const { return false; } // PENDING
    bool IsUnlockedAvatar(std::string_view) const { return false; } // PENDING
};

class UserProfileController : public Component, public SingleInstance<UserProfileController> {
public:
    static UserProfileFrameAvatar FrameAvatar() { return {}; } // PENDING
    static void SilentRefreshToken() { } // PENDING
};

} // namespace ct
