/*
 * Cooks side dishes and marks them DISH_UP without using a plate. A routine claims displays, waits
 * until they are done and calls FinishOrder, which puts the order in cookedList; a later
 * ProcessCooked changes the status of its items. That status is what CookFood polls before it lets
 * its plate go, so a side dish that is not marked holds the main dishes back.
 */
#include "simulation/kitchen/stations/side_stations.h"

#include "core/hub/main_game_sound.h"
#include "engine/templates/component_type.h"
#include "simulation/characters/point_controller.h"
#include "simulation/dining/orders/order_controller.h"
#include "simulation/game_play.h"
#include "simulation/kitchen/cook_ui.h"

#include <algorithm>

namespace ct {

REGISTER_COMPONENT(SideStation, CookStation)
REGISTER_COMPONENT(CookAppetizers, SideStation)
REGISTER_COMPONENT(CookBeverages, SideStation)

void SideStation::OnUpdate()
{
    CookStation::OnUpdate();
    ProcessCooked();
}

void SideStation::FinishOrder(int32_t orderID)
{
    CallbackCooking(orderID);
    cookedList.push_back(orderID);
}

void SideStation::ProcessCooked()
{
    if (cookedList.empty())
        return;
    // One order is handled per update, oldest first: with 7 and 9 in the list, 7 is marked on this
    // update and 9 on the next.
    GamePlay::Orders().ChangeStatusItemList(cookedList.front(), CookTypes, ITEMS_STATUS::DISH_UP);
    cookedList.erase(cookedList.begin());
}

void SideStation::DiamondTimeBoostCookingActive(int32_t orderID)
{
    if (IsOnTheFire(orderID))
        CookStation::DiamondTimeBoostCookingActive(orderID);
    else
        GamePlay::Orders().ChangeStatusItemList(orderID, CookTypes, ITEMS_STATUS::DISH_UP);
}

void SideStation::ResetKitchen()
{
    // An order left in cookedList would have its items marked as dished up by the first update
    // after the reset.
    CookStation::ResetKitchen();
    cookedList.clear();
}

void CookAppetizers::RequestInitialize()
{
    InitPoints({POINT_TYPE::AppetizersCooking, POINT_TYPE::AppetizersCooking2}, cookingUIs);
}

Routine CookAppetizers::CookGroupItem(int32_t orderID)
{
    Displays claimed;
    co_await ClaimCookingUIs(&claimed);

    cookingOrderIDList.push_back(orderID);
    AssignDishesToCookUI(orderID, DishesOf(orderID), claimed);
    for (bool isCooking = true; isCooking;) {
        co_await CheckDisplays(orderID, &claimed, &isCooking);
        claimed.front()->KeepSounding(AudioLibrarySounds::ui_cook_food_stove);
        if (isCooking)
            co_await Seconds(kPassSeconds);
    }
    std::ranges::for_each(claimed, &CookUI::ReleaseCookUI);
    std::erase(cookingOrderIDList, orderID);
    FinishOrder(orderID);
}

void CookBeverages::OnUpdate()
{
    // The exchange returns the old value, so the points are read on the first update and not
    // again. This comes before SideStation::OnUpdate so that the displays exist when the base
    // class first runs. A point for which PlaceDisplay returns null is left out.
    if (!std::exchange(cookPointInited, true)) {
        for (const Ref<Point>& point : GamePlay::Points().GetPoints(IN_VIEW::Kitchen, POINT_TYPE::BeveragesCooking)) {
            if (const Ref<CookUI> display = PlaceDisplay(point))
                cookingUIs.push_back(display);
        }
    }
    SideStation::OnUpdate();
}

Routine CookBeverages::CookGroupItem(int32_t orderID)
{
    const std::vector<Menu> dishes = DishesOf(orderID);
    Displays claimed;
    // One display is asked for however many dishes there are, and it receives the whole list
    // through ProcessCook. The order's ID is set by hand below, since AssignDishesToCookUI is not
    // used here.
    co_await ClaimCookingUIs(&claimed, 1);
    const Ref<CookUI> display = claimed.front();

    cookingOrderIDList.push_back(orderID);
    display->CookingOrderID = orderID;
    display->ProcessCook(dishes);
    while (display->IsCooking)
        co_await Seconds(kPassSeconds);
    display->DeActiveUI();
    display->ReleaseCookUI();
    std::erase(cookingOrderIDList, orderID);
    co_await NextFrame();
    FinishOrder(orderID);
}

} // namespace ct
