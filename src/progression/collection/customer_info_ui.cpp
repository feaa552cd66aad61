/*
 * Fills a customer card from one config row: the portrait first, then the name, description,
 * favourite dishes and stories if the template has those parts. InitData has to run before the
 * list methods, since both read ConfigData. Dishes and stories are cloned from prefabs, and a name
 * that its config table lacks is skipped.
 */
#include "progression/collection/customer_info_ui.h"

#include "common/g_utils_scene.h"
#include "config/customer_tables.h"
#include "config/menu_tables.h"
#include "core/game_data.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/rules/game_data_customer.h"
#include "core/utils/main_game_utils.h"
#include "data/guest_records.h"
#include "data/user_data.h"
#include "engine/templates/component_type.h"
#include "screens/menu/dish_info_ui.h"
#include "screens/talk/popup_customer_story_info_view.h"

namespace ct {

REGISTER_COMPONENT(CustomerInfoUI, Component)

void CustomerInfoUI::InitData(const CustomerConfigsLibData& row)
{
    // Keeps the row's address, not a copy, so the row has to outlive the card's use of it.
    ConfigData = &row;
    IsCollected = GameData::Customer().CustomerCollectionByName(row.CustomerName) != nullptr;
    SetActive(true);

    ImgCustomer->SetSprite(
        MainGame::Utils().GetSpriteFromGeneralResourceData(RESOURCE_GROUP::Customer, row.CustomerName));
    ImgCustomer->Tint = IsCollected ? Color{} : ColorUnknown;
    if (TxtCustomerName)
        TxtCustomerName->SetKey(row.CustomerName);
    if (TxtCustomerDescription)
        TxtCustomerDescription->SetKey(row.Description);
    if (FavoriteDishPrefab)
        ListFavorites();
    if (StoryPrefab)
        ListStories();
}

void CustomerInfoUI::ListFavorites() const
{
    for (const std::string& dish : ConfigData->FavoriteFood) {
        if (MenuConfigs::Instance->Index_MenuName.Contains(dish))
            GUtils::CloneItem(FavoriteDishPrefab, dish)->InitData(dish);
    }
}

void CustomerInfoUI::ListStories()
{
    // The loop goes on after a match, so a customer with several conversation records gets the
    // stories of each.
    for (const auto& had : UserData::CustomerConversationDatas()) {
        if (had->CustomerName != ConfigData->CustomerName)
            continue;
        for (const std::string& name : had->ConversationNames) {
            if (CustomerConversationConfigs::Instance->Index_ConversationName.Contains(name))
                customerStoryInfos.emplace_back(GUtils::CloneItem(StoryPrefab, name))->InitData(name);
        }
    }
    // Counts the clones, not the saved names: a customer whose saved conversations are missing
    // from the table still gets the "no stories" node.
    if (ObjNoStories)
        ObjNoStories->SetActive(customerStoryInfos.empty());
}

void CustomerInfoUI::OnclickClose()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_popup_close);
    SetActive(false);
}

} // namespace ct
