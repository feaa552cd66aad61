/*
 * Moves orders through a cooking station. AcceptOrder queues an order, and OnUpdate takes the
 * oldest one once the station is not dirty and has room, marks its dishes as cooking and starts
 * the derived station's CookGroupItem. That routine can use the helpers here to claim displays,
 * deal out dishes and even out the load, and it must end with CallbackCooking, which marks the
 * dishes cooked and makes room for the next order.
 */
#include "simulation/kitchen/stations/cook_station.h"

#include "engine/templates/component_type.h"
#include "engine/templates/templates.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "simulation/characters/point_controller.h"
#include "simulation/dining/orders/order_controller.h"
#include "simulation/game_play.h"
#include "simulation/kitchen/cook_ui.h"
#include "simulation/kitchen/kitchen_controller.h"

#include <algorithm>

namespace ct {

REGISTER_COMPONENT(CookStation, Component)

namespace {

bool Lists(const std::vector<int32_t>& orders, int32_t orderID)
{
    return std::ranges::find(orders, orderID) != orders.end();
}

} // namespace

void CookStation::OnStart()
{
    GamePlay::Kitchens().AddKichen(this);
}

void CookStation::OnUpdate()
{
    ProcessOrders();
    // A dirty station stays dirty even with nothing on the fire; KitchenClean has to lift that
    // state.
    if (cookingList.empty() && Status != KITCHEN_STATUS::DIRTY)
        Status = KITCHEN_STATUS::FREE;
}

void CookStation::AcceptOrder(int32_t orderID)
{
    if (!Lists(queueOrders, orderID))
        queueOrders.push_back(orderID);
}

bool CookStation::RemoveOrder(int32_t orderID)
{
    // False comes back just for an order that was not queued and is being cooked. An order unknown
    // to this station gives true, as there is nothing left to stop.
    return std::erase(queueOrders, orderID) > 0 || !Lists(cookingList, orderID);
}

void CookStation::ResetKitchen()
{
    KitchenClean();
    queueOrders.clear();
    cookingList.clear();
    // Stopping the routines keeps an abandoned one from calling CallbackCooking for an order that
    // has just been cleared.
    StopAllRoutines();
}

void CookStation::ProcessOrders()
{
    if (queueOrders.empty() || Status == KITCHEN_STATUS::DIRTY || !CanTakeOrder())
        return;
    const int32_t orderID = queueOrders.front();
    // The order leaves the queue before it is checked, so one that fails the check is dropped and
    // cannot block those behind it. At most one order is taken in a frame.
    queueOrders.erase(queueOrders.begin());

    const OrderController& orders = GamePlay::Orders();
    if (orders.MatchType(orderID, CookTypes) && orders.MatchStatusItemList(orderID, CookTypes, ITEMS_STATUS::KITCHEN))
        ProcessCooking(orderID);
}

void CookStation::ProcessCooking(int32_t orderID)
{
    // The order is listed before its routine starts, so that CanTakeOrder already counts it and
    // CallbackCooking has an entry to erase.
    cookingList.push_back(orderID);
    OnOrderTaken(orderID);
    GamePlay::Orders().ChangeStatusItemList(orderID, CookTypes, ITEMS_STATUS::COOKING);
    Status = KITCHEN_STATUS::COOKING;
    StartRoutine(CookGroupItem(orderID));
}

void CookStation::CallbackCooking(int32_t orderID)
{
    GamePlay::Orders().ChangeStatusItemList(orderID, CookTypes, ITEMS_STATUS::COOKED);
    std::erase(cookingList, orderID);
}

bool CookStation::IsOnTheFire(int32_t orderID) const
{
    // This looks at the orders whose dishes are on the displays, not at cookingList, where an
    // order may still be waiting for a display.
    return Lists(cookingOrderIDList, orderID);
}

std::vector<Menu> CookStation::DishesOf(int32_t orderID) const
{
    return GamePlay::Orders().GetMenuListOrderFromMenuTypeList(orderID, CookTypes);
}

float CookStation::GetRemainTimeCooking(int32_t orderID) const
{
    float seconds = 0;
    for (const Ref<CookUI>& display : cookingUIs) {
        // The times are added up, not compared: two displays with 10 and 15 seconds left for this
        // order give 25.
        if (display->IsCooking && display->CookingOrderID == orderID)
            seconds += display->GetRemainTimeCooking();
    }
    return seconds;
}

void CookStation::DiamondTimeBoostCookingActive(int32_t orderID)
{
    if (!IsOnTheFire(orderID))
        return;
    for (const Ref<CookUI>& display : cookingUIs) {
        if (display->IsCooking)
            display->DiamondTimeBoostCookingActive();
    }
}

Ref<CookUI> CookStation::PlaceDisplay(Ref<Point> point) const
{
    const bool isPlate = point->Type == POINT_TYPE::FoodCooked || point->Type == POINT_TYPE::PizzaCooked;
    // A plate is hung on the linked point's node if there is a link, yet it is still given its own
    // point as parent below.
    const Ref<Node> place = isPlate && point->LinkTo ? point->LinkTo->GetNode() : point->GetNode();
    const Ref<Node> made = Templates::Has(CookUIPrefab) ? Templates::InstantiateHidden(CookUIPrefab, place) : nullptr;
    const Ref<CookUI> display = made ? made->Get<CookUI>() : nullptr;
    if (display)
        display->SetPointParent(point);
    else if (!isPlate)
        Log::Error("[CookGarnish-InitCookingPoints] cookUI cook bi null roi kia");
    else if (point->Type == POINT_TYPE::FoodCooked)
        Log::Error("[CookFood-InitCookedPoints] cookUI cook bi null roi kia");
    else
        Log::Error("[CookPizza-InitCookingPoints] cookUI cook bi null roi kia");
    return display;
}

void CookStation::InitPoints(std::initializer_list<POINT_TYPE> types, Displays& displays) const
{
    for (const POINT_TYPE type : types) {
        for (const Ref<Point>& point : GamePlay::Points().GetPoints(IN_VIEW::Kitchen, type)) {
            // The flag is cleared only once a display stands there. A later call therefore skips
            // the point, while a point whose display could not be made is tried again.
            if (const Ref<CookUI> display = point->RequestInitialize ? PlaceDisplay(point) : nullptr) {
                displays.push_back(display);
                point->RequestInitialize = false;
            }
        }
    }
}

bool CookStation::HasFreeCookingUIs() const
{
    // With no displays at all, all_of is true and the answer is no, so a claim keeps waiting until
    // the station has some.
    return Status != KITCHEN_STATUS::DIRTY && !std::ranges::all_of(cookingUIs, &CookUI::IsBusy);
}

Routine CookStation::ClaimCookingUIs(Displays* claimed, size_t most)
{
    do
        co_await NextFrame();
    while (!HasFreeCookingUIs());

    // Nothing is awaited between the last check and this loop, so a display found free there can
    // still be claimed here. The limit counts what the list already holds: with `most` at 2 and
    // three free displays, an empty list gets two.
    for (const Ref<CookUI>& display : cookingUIs) {
        if (!display->IsBusy && claimed->size() < most) {
            display->SelectCookUI();
            claimed->push_back(display);
        }
    }
}

void CookStation::AssignDishesToCookUI(int32_t orderID, const std::vector<Menu>& menuList, const Displays& cookUIList)
{
    // Display number `first` takes that dish and then every dish a full round further on. Five
    // dishes on two displays are split into 0, 2, 4 and 1, 3. If there are more displays than
    // dishes, the surplus ones are left untouched, and an empty list of displays never enters the
    // loop.
    for (size_t first = 0; first < std::min(cookUIList.size(), menuList.size()); ++first) {
        std::vector<Menu> share;
        for (size_t dish = first; dish < menuList.size(); dish += cookUIList.size())
            share.push_back(menuList[dish]);
        platform::Current().random.Shuffle(share);
        cookUIList[first]->CookingOrderID = orderID;
        cookUIList[first]->ProcessCook(share);
    }
}

size_t CookStation::RemainDishesCooking(const Displays& cookUIList)
{
    size_t dishes = 0;
    for (const Ref<CookUI>& display : cookUIList)
        dishes += display->MenuCookList.size();
    return dishes;
}

// Both pointers are used again after the wait, so what they point to must outlive this routine.
Routine CookStation::CheckDisplays(int32_t orderID, const Displays* claimed, bool* isStillCooking)
{
    for (const Ref<CookUI>& display : *claimed) {
        if (display->IsCooking)
            continue;
        // The average is a whole-number division over the claimed displays, idle ones included.
        // With two displays, 1999 dishes give 999 and the idle one is hidden; 2000 give 1000 and
        // the dishes are dealt anew.
        if (RemainDishesCooking(*claimed) / claimed->size() < RANGE_BALANCE_COOK_MENU) {
            display->DeActiveUI();
        } else {
            display->SetActive(false);
            co_await CorountineReAssignDishes(orderID, *claimed);
        }
    }
    *isStillCooking = std::ranges::any_of(*claimed, &CookUI::IsCooking);
}

// The list is taken by value, so the routine keeps its own copy across the waits.
Routine CookStation::CorountineReAssignDishes(int32_t orderID, Displays cookUIList)
{
    for (const Ref<CookUI>& display : cookUIList)
        display->RequestReAssignDishes = true;
    // The lists are gathered after cooking has stopped on all these displays, which is checked
    // every half second, the first time after one such wait.
    do
        co_await Seconds(0.5f);
    while (std::ranges::any_of(cookUIList, &CookUI::IsCooking));

    std::vector<Menu> gathered;
    for (const Ref<CookUI>& display : cookUIList) {
        gathered.insert(gathered.end(), display->MenuCookList.begin(), display->MenuCookList.end());
        // Each list is emptied once it is copied, and the request is withdrawn before the gathered
        // dishes are dealt out again.
        display->MenuCookList.clear();
        display->RequestReAssignDishes = false;
    }
    AssignDishesToCookUI(orderID, gathered, cookUIList);
}

} // namespace ct
