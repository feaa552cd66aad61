/*
 * Shows one storage item, with its picture and whichever of title and description the template
 * has, looked up by resource name in the config. InitData fills and shows it, and OnclickClose
 * hides it.
 */
#include "screens/menu/flavor_info.h"

#include "config/resource_tables.h"
#include "core/hub/main_game_config.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/utils/main_game_utils.h"
#include "engine/templates/component_type.h"
#include "platform/log.h"

namespace ct {

REGISTER_COMPONENT(FlavorInfo, Component)

void FlavorInfo::InitData(std::string_view itemName)
{
    const StorageItemConfigLibData* item = MainGame::Config().GetStorageItemConfigLibDataFromResourceName(itemName);
    // An unknown name is logged and changes nothing, so a hidden panel stays hidden and an open
    // one keeps its item.
    if (!item)
        return Log::Error("[FlavorInfo] There is no item {}", itemName);
    SetActive(true);
    ImageItem->SetSprite(MainGame::Utils().GetSpriteFromGeneralResourceData(item->ItemResourceGroup, item->ItemName));
    if (Title)
        Title->SetKey(item->ItemName);
    if (Description)
        Description->SetKey(item->Description);
}

void FlavorInfo::OnclickClose()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_popup_close);
    SetActive(false);
}

} // namespace ct
