/*
 * Puts an avatar and its frame on their images and runs the given action on a click.
 */
#include "online/profile/frame_avatar_item.h"

#include "core/main_game.h"
#include "core/utils/main_game_utils.h"
#include "engine/templates/component_type.h"
#include "engine/ui/widgets/image.h"

namespace ct {

REGISTER_COMPONENT(FrameAvatarItem, Component)

void FrameAvatarItem::SetAvatar(std::string avatarName, std::string frameName, std::function<void()> onClick)
{
    AvatarName = std::move(avatarName);
    FrameName = std::move(frameName);
    action = std::move(onClick);
    // Either image may be absent. An empty name is still stored, though the old picture stays, so
    // the name then no longer tells what is shown.
    if (ImageAvatar && !AvatarName.empty())
        ImageAvatar->SetSprite(MainGame::Utils().GetSpriteFromAvatarName(AvatarName));
    if (ImageFrame && !FrameName.empty())
        ImageFrame->SetSprite(MainGame::Utils().GetSpriteFromFrameName(FrameName));
}

void FrameAvatarItem::OnClick()
{
    // A copy, since the action may set another.
    if (const auto run = action)
        run();
}

} // namespace ct
