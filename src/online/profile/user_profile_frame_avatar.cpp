/*
 * Keeps the lists of avatars and frames that the player owns, which are stored by name in the user
 * profile. The class has no state of its own, so any instance sees the same lists. Changes pass
 * through Grant, which makes repeated unlocking harmless.
 */
#include "online/profile/user_profile_frame_avatar.h"

#include "config/profile_tables.h"
#include "core/main_game.h"
#include "core/utils/main_game_utils.h"
#include "data/enums/profile.h"
#include "data/profile_records.h"
#include "data/user_data.h"

namespace ct {
namespace {

bool Holds(const std::vector<std::string>& owned, std::string_view name)
{
    return std::ranges::find(owned, name) != owned.end();
}

void Grant(std::vector<std::string>& owned, std::string_view name)
{
    // The check keeps a name from being listed twice, however often the same item is granted.
    if (!Holds(owned, name))
        owned.emplace_back(name);
}

// NameCode must be an enum with Default01 and Default02 that ToString can turn into names.
template <class NameCode>
void GrantDefaults(std::vector<std::string>& owned, std::string& chosen)
{
    Grant(owned, ToString(NameCode::Default01));
    Grant(owned, ToString(NameCode::Default02));
    // A choice made earlier is kept; an empty one is filled in.
    if (chosen.empty())
        chosen = ToString(NameCode::Default01);
}

} // namespace

void UserProfileFrameAvatar::CheckAndInitAvatarFrameData()
{
    UserProfile& profile = UserData::UserProfile();
    GrantDefaults<AvatarNameCode>(profile.OwnedAvatarNameList, profile.UsingAvatarName);
    GrantDefaults<FrameNameCode>(profile.OwnedFrameNameList, profile.UsingFrameName);
}

void UserProfileFrameAvatar::CheckAndUnlockAvatars()
{
    for (const auto* row : AvatarConfig::Instance->dataArray()) {
        // A row without an event is not unlocked here, and the empty name is not passed on to the
        // set check.
        if (!row->FromEvent.empty() && MainGame::Utils().IsFullSetEarned(row->FromEvent))
            Grant(UserData::UserProfile().OwnedAvatarNameList, row->AvatarName);
    }
}

void UserProfileFrameAvatar::UnlockFrame(std::string_view name)
{
    Grant(UserData::UserProfile().OwnedFrameNameList, name);
}

bool UserProfileFrameAvatar::IsUnlockedAvatar(std::string_view name) const
{
    return Holds(UserData::UserProfile().OwnedAvatarNameList, name);
}

bool UserProfileFrameAvatar::IsUnlockedFrame(std::string_view name) const
{
    return Holds(UserData::UserProfile().OwnedFrameNameList, name);
}

} // namespace ct
