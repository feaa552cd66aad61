/*
 * Gives a dropped item its picture, removes it when its time is up and, on a tap, moves it into
 * the inventory.
 */
#include "screens/storage/drop_storage_item.h"

#include "core/game_data.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/rules/game_data_storage.h"
#include "core/utils/main_game_utils.h"
#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "engine/ui/screen.h"
#include "screens/hud/gameplay_main_ui_view.h"

namespace ct {

REGISTER_COMPONENT(DropStorageItem, Component)

void DropStorageItem::InitData(std::string group, std::string name)
{
    resourceGroup = std::move(group);
    resourceName = std::move(name);
    SpriteRenderer->SetSprite(MainGame::Utils().GetSpriteFromGeneralResourceData(resourceGroup, resourceName));
}

void DropStorageItem::OnUpdate()
{
    // The timer starts at 30 and loses the frame time on each update, so an untouched item lasts
    // about 30 seconds.
    if ((timeExpired -= Time::Delta()) <= 0)
        GetNode()->Destroy();
}

void DropStorageItem::OnclickPickup()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_collect_item);
    // When the item cannot be added it stays on the floor and can be tapped again until it
    // expires.
    if (!GameData::Storage().AddInventoryFirstSlotEmpty(resourceName))
        return;
    // The item lies in the world but the effect takes a screen position, hence the conversion,
    // done while the node still exists.
    GameplayMainUIView::PlayEffectAndCollectResource(
        resourceName, 1, SpriteRenderer->GetSprite(), Screen::FromWorld(GetNode()->WorldPosition()));
    GetNode()->DestroyImmediately();
}

} // namespace ct
