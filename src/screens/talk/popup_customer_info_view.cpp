/*
 * Opens a customer's page from a name and leads on to the dishes shown there. OnCreated takes the
 * name from the session slot, or the one kept from before, looks up its config row and fills the
 * card while it grows into view. A click on an owned dish passes its name on through another slot.
 */
#include "screens/talk/popup_customer_info_view.h"

#include "core/game_data.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/rules/game_data_customer.h"
#include "data/enums/screens.h"
#include "engine/base/run_static.h"
#include "engine/motion/tween.h"
#include "engine/templates/component_type.h"
#include "framework/data_controller.h"
#include "platform/log.h"
#include "screens/menu/dish_info_ui.h"

namespace ct {

static constexpr float kFirstScale = 0.01f;
static constexpr float kGrowSeconds = 0.2f;

// Outlives the popup, so opening it with an empty slot brings back the same customer.
static RunStatic<std::string> customerName;

REGISTER_COMPONENT(PopupCustomerInfoView, BaseView)

void PopupCustomerInfoView::OnCreated()
{
    if (const auto handed = DataController::TakeSession<std::string>(SESSION_TYPE::POPUP_CUSTOMER_INFO))
        *customerName = *handed;
    if (customerName->empty())
        return Log::Error("Customer name is Null");
    const CustomerConfigsLibData* row = GameData::Customer().CustomerConfigsLibData(*customerName);
    if (!row)
        return Log::Error("[PopupCustomerInfoView]: There is no customer {}", *customerName);

    const Ref<Node> card = CustomerInfoUI->GetNode();
    card->Scale = {kFirstScale, kFirstScale};
    Tween::Scale(card, {1, 1}, kGrowSeconds).With(Ease::OutCubic);
    CustomerInfoUI->InitData(*row);
}

void PopupCustomerInfoView::OnclickDishesInfo(Ref<DishInfoUI> dishInfo)
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // A dish that is not owned still makes the click sound, but opens nothing.
    if (!dishInfo->IsOwner)
        return;
    // The slot is filled before the action, so that the dish name is there when the action is
    // handled.
    DataController::SetSession(SESSION_TYPE::POPUP_DISHES_INFO, dishInfo->MenuName);
    Action("POPUP_DISHES_INFO");
}

void PopupCustomerInfoView::OnclickClose()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_popup_close);
    BasicAction(BASIC_ACTION_TYPE::BACK);
}

} // namespace ct
