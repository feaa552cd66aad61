/*
 * Draws an avatar, a frame or both together, and passes a click on to whoever set the item up.
 * Names are looked up in the configuration tables to find their sprites.
 */
#include "online/profile/views/frame_avatar_item.h"

#include "config/profile_tables.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/utils/main_game_utils.h"
#include "engine/templates/component_type.h"
#include "platform/log.h"

namespace ct {

REGISTER_COMPONENT(FrameAvatarItem, Component)

static void ShowPicture(Image* image, RESOURCE_GROUP group, const std::string& name, const auto& index)
{
    // An empty name leaves the current picture as it is and does not clear it. The image may be
    // missing too.
    if (!image || name.empty())
        return;
    if (const auto* row = index.Find(name))
        image->SetSprite(MainGame::Utils().GetSpriteFromGeneralResourceData(group, row->SpriteName));
    else
        Log::Error("[FrameAvatarItem] Not exist {}: {}", group, name);
}

void FrameAvatarItem::SetAvatar(std::string avatarName, std::string frameName, Click onClick)
{
    AvatarName = std::move(avatarName);
    FrameName = std::move(frameName);
    action = std::move(onClick);
    // The members are used from here on, because the parameters have been moved from.
    ShowPicture(ImageAvatar, RESOURCE_GROUP::Avatar, AvatarName, AvatarConfig::Instance->Index_AvatarName);
    ShowPicture(ImageFrame, RESOURCE_GROUP::Frame, FrameName, FrameConfig::Instance->Index_FrameName);
}

void FrameAvatarItem::SetGrey(bool grey)
{
    // Either image may be absent, so both are tested before use.
    for (Image* image : {ImageAvatar.Get(), ImageFrame.Get()}) {
        if (image)
            image->Grey = grey;
    }
}

void FrameAvatarItem::OnClick()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // Items set up without an action still play the click sound.
    if (action)
        action(*this);
}

} // namespace ct
