/*
 * Fills a card with one dish's picture, name, price, cost and description, taken from the two menu
 * tables and the player's own menu. InitData looks everything up before it shows the card, and
 * then writes to those labels that the template has. OnclickClose only hides the card, so the next
 * InitData can use it again.
 */
#include "screens/menu/dish_info_ui.h"

#include "config/menu_tables.h"
#include "core/game_data.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/rules/game_data_menu.h"
#include "core/utils/main_game_utils.h"
#include "engine/templates/component_type.h"
#include "framework/text/localization.h"
#include "framework/text/localized_text.h"
#include "platform/log.h"

namespace ct {

REGISTER_COMPONENT(DishInfoUI, Component)

void DishInfoUI::InitData(std::string_view menuName)
{
    const GameDataMenu& menu = GameData::Menu();
    MenuName = menuName;
    const MenuConfigsLibData* configData = menu.MenuConfigData(menuName);
    const MenuLevelConfigsLibData* configLevelData = menu.MenuLevelConfigData(menuName);
    // Both tables must know the dish. At this point MenuName has changed already, but the picture,
    // texts, IsOwner and visibility have not.
    if (!configData || !configLevelData)
        return Log::Error("[DishInfoUI] - Not exist menu: {} in menu config", menuName);
    IsOwner = menu.MenuOwnerByName(menuName) != nullptr;
    SetActive(true);

    ImgDish->SetSprite(MainGame::Utils().GetSpriteFromGeneralResourceData(RESOURCE_GROUP::Menu, menuName));
    // Sets the tint in both cases, because a card used again may still carry the silhouette colour
    // of the dish before.
    if (EffectDishOwner)
        ImgDish->Tint = IsOwner ? Color{} : ColorUnknown;
    if (TxtDishName)
        TxtDishName->SetText(LocalizedText::FirstWordToUpper(Localize(menuName)));
    if (TxtDes)
        TxtDes->SetKey(configData->Description);
    if (TxtPriceValue)
        TxtPriceValue->SetRichText(Localize("PriceValue", configLevelData->ResourceValuePrice));
    if (TxtCostValue)
        TxtCostValue->SetRichText(Localize("CostValue", configLevelData->ResourceValueCost));
    // The clover amount is written either way, but is seen only when the player already owns the
    // dish.
    if (TxtExisted) {
        TxtExisted->SetRichText(Localize("DishAlreadyExisted", configData->ConvertFourLeafClover));
        TxtExisted->SetActive(IsOwner);
    }
}

void DishInfoUI::OnclickClose()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_popup_close);
    SetActive(false);
}

} // namespace ct
