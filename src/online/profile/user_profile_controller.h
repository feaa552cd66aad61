#pragma once

#include "engine/scene/component.h"

namespace ct {

class UserProfileFrameAvatar {
public:
    void CheckAndInitAvatarFrameData() { } // PENDING
};

class UserProfileController : public Component, public SingleInstance<UserProfileController> {
public:
    static UserProfileFrameAvatar FrameAvatar() { return {}; } // PENDING
    static void SilentRefreshToken() { } // PENDING
};

} // namespace ct
