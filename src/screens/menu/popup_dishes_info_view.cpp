/*
 * Takes a dish name from the session when the view is created and has the card draw it; the back
 * key plays the closing sound before leaving.
 */
#include "screens/menu/popup_dishes_info_view.h"

#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "data/enums/screens.h"
#include "engine/templates/component_type.h"
#include "framework/data_controller.h"
#include "screens/menu/dish_info_ui.h"

namespace ct {

REGISTER_COMPONENT(PopupDishesInfoView, BaseView)

void PopupDishesInfoView::OnCreated()
{
    // With no name in the slot, the card is not filled.
    if (const auto name = DataController::TakeSession<std::string>(SESSION_TYPE::POPUP_DISHES_INFO))
        LoadUI(*name);
}

void PopupDishesInfoView::LoadUI(std::string_view menuName)
{
    DishInfoUI->InitData(menuName);
}

void PopupDishesInfoView::OnBackKey()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_popup_close);
    BasicAction(BASIC_ACTION_TYPE::BACK);
}

} // namespace ct
