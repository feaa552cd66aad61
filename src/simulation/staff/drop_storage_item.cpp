/*
 * Gives a dropped item its picture and removes it when its countdown ends, or sooner if a tap
 * finds room for it in the inventory.
 */
#include "simulation/staff/drop_storage_item.h"

#include "core/display_link.h"
#include "core/game_data.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/rules/game_data_storage.h"
#include "core/utils/main_game_utils.h"
#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "engine/ui/screen.h"
#include "engine/ui/widgets/image.h"

namespace ct {

REGISTER_COMPONENT(DropStorageItem, Component)

void DropStorageItem::InitData(std::string_view resourceGroup, std::string_view name)
{
    resourceName = name;
    ImgItem->SetSprite(MainGame::Utils().GetSpriteFromGeneralResourceData(resourceGroup, name));
}

void DropStorageItem::OnUpdate()
{
    timeExpired -= Time::Delta();
    if (timeExpired <= 0)
        GetNode()->Destroy();
}

void DropStorageItem::OnclickPickup()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_collect_item);
    // A refusal leaves the item in place to be tapped again, but its countdown goes on.
    if (!GameData::Storage().AddInventoryFirstSlotEmpty(resourceName))
        return;
    // The effect takes its sprite and starting point from ImgItem, so it is started before the
    // node is destroyed.
    Port<CollectEffect>::Ask().PlayCollectEffect(
        resourceName, 1, ImgItem->GetSprite(), Screen::FromWorld(ImgItem->GetNode()->WorldPosition()));
    SetActive(false);
    GetNode()->Destroy();
}

} // namespace ct
