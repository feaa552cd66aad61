#pragma once

#include <string_view>

namespace ct {

/// Which avatars and frames the player owns.
class UserProfileFrameAvatar {
public:
    /// Grants the two defaults of each kind, and chooses the first where nothing is chosen.
    void CheckAndInitAvatarFrameData();
    /// Grants each avatar whose furniture set is complete.
    void CheckAndUnlockAvatars();
    void UnlockFrame(std::string_view name);

    bool IsUnlockedAvatar(std::string_view name) const;
    bool IsUnlockedFrame(std::string_view name) const;
};

} // namespace ct
