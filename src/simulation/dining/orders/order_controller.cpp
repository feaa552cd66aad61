/*
 * Owns the open orders by id and passes questions and status changes on to them. NewOrder gathers
 * the dishes of a table; the order then waits until it is marked ORDERED, and SendOrderToKitchen
 * hands it over. Most of the other methods look the order up with GetOrder and fall back to an
 * empty answer when it is gone.
 */
#include "simulation/dining/orders/order_controller.h"

#include "core/game_data.h"
#include "core/rules/game_data_menu.h"
#include "data/restaurant_records.h"
#include "platform/log.h"
#include "simulation/dining/guests/customer.h"
#include "simulation/dining/orders/bill.h"
#include "simulation/dining/orders/item_controller.h"
#include "simulation/game_play.h"
#include "simulation/kitchen/kitchen_controller.h"

namespace ct {

int32_t OrderController::NewOrder(
    const std::string& tableID, std::span<const Ref<Customer>> customers, IN_VIEW fromRoom)
{
    // One pizza for the whole table.
    MenuDict menuDict{{MENU_TYPE::Pizza, GamePlay::Menus().GetMenuListFromRoom(MENU_TYPE::Pizza, 1, fromRoom)}};
    // Each guest adds to the same dictionary, which starts with the pizza, so the groups of the
    // order cover the whole table.
    for (const Ref<Customer>& customer : customers)
        customer->OrderMenu(menuDict, fromRoom);

    // Ids run 1, 2, 3 and are not reused after RemoveOrder, so an old id can't reach a newer
    // order.
    const int32_t id = orderIndex++;
    Order& order = *(OrderDict[id] = std::make_unique<Order>());
    order.TableID = tableID;
    order.OrderBooking(menuDict);
    // This leaves the status UNKNOWN, which SendOrderToKitchen passes over until the table reports
    // that the guests have finished ordering.
    order.CreateOrderID(id);
    return id;
}

Ref<Order> OrderController::GetOrder(int32_t id) const
{
    const auto found = OrderDict.find(id);
    return found == OrderDict.end() ? nullptr : found->second.get();
}

// Erasing the entry destroys the order. An unknown id is passed over without a log line.
void OrderController::RemoveOrder(int32_t id)
{
    if (OrderDict.erase(id) > 0)
        Log::Info("[OrderController - RemoveOrder] Remove order: {0}", id);
}

void OrderController::SendOrderToKitchen()
{
    for (const auto& [id, order] : OrderDict) {
        if (!order->MatchStatus(ORDER_STATUS::ORDERED))
            continue;
        // An order the kitchen refuses stays ORDERED and is offered again at the next call; an
        // accepted one becomes KITCHEN and is not sent twice.
        if (GamePlay::Kitchens().OrderToKitchen(*order))
            order->SendToKitchen();
        else
            Log::Error("[OrderController - SendOrderToKitchen] Khong biet tai sao khong send duoc OrderID: {0} den "
                       "CookGarnish",
                id);
    }
}

void OrderController::ChangeStatus(int32_t id, ORDER_STATUS status)
{
    if (const Ref<Order> order = GetOrder(id))
        order->ChangeStatus(status);
}

void OrderController::ChangeStatusItemList(int32_t id, MenuKinds kinds, ITEMS_STATUS status)
{
    if (const Ref<Order> order = GetOrder(id))
        order->ChangeStatusItemList(kinds, status);
}

bool OrderController::MatchStatusItemList(int32_t id, MenuKinds kinds, ITEMS_STATUS status) const
{
    const Ref<Order> order = GetOrder(id);
    // The check for a missing order matters: an existing order without those kinds answers true,
    // but a removed one must not count as served.
    return order && order->MatchStatusItemList(kinds, status);
}

bool OrderController::MatchType(int32_t id, MenuKinds kinds) const
{
    const Ref<Order> order = GetOrder(id);
    return order && order->MatchType(kinds);
}

bool OrderController::CheckDishUpAll(int32_t id) const
{
    return MatchStatusItemList(id, kAllKinds, ITEMS_STATUS::SERVED);
}

MenuDict OrderController::GetDishUpMenus(int32_t id) const
{
    MenuDict dishes;
    if (const Ref<Order> order = GetOrder(id)) {
        for (const GroupItem& item : order->GroupItemList) {
            // Groups already served or still in the kitchen are left out. Each group has its own
            // kind, so it becomes one entry without a merge.
            if (item.MatchStatus(ITEMS_STATUS::DISH_UP))
                dishes.push_back({item.Type, WithoutRepeats(item.Menus)});
        }
    }
    return dishes;
}

std::vector<Menu> OrderController::MenusListOrder(int32_t id) const
{
    return GetMenuListOrderFromMenuTypeList(id, kAllKinds);
}

std::vector<Menu> OrderController::GetMenuListOrderFromMenuTypeList(int32_t id, MenuKinds kinds) const
{
    const Ref<Order> order = GetOrder(id);
    return order ? order->MenusListOrder(kinds) : std::vector<Menu>();
}

std::vector<std::string> OrderController::MenuNameList(int32_t id, MenuKinds kinds) const
{
    const Ref<Order> order = GetOrder(id);
    return order ? order->MenuNameList(kinds) : std::vector<std::string>();
}

int32_t OrderController::GetDirtyDish(int32_t id) const
{
    const Ref<Order> order = GetOrder(id);
    return order ? order->GetDirtyDish() : 0;
}

void OrderController::IncreaseHistorySale(int32_t id) const
{
    // The list keeps repeats, so a dish ordered twice adds 2 to its history. Dishes with no owner
    // record are skipped.
    for (const Menu& dish : MenusListOrder(id)) {
        if (MenuOwner* owner = GameData::Menu().MenuOwnerByName(dish.MenuName))
            owner->HistorySale += 1;
    }
}

GeneralResourceData OrderController::CalculateProfit(int32_t id) const
{
    // The bill is worked out afresh at each call, so a change of tier in between changes the
    // result. An unknown id gives an empty list and a profit of 0 Cash.
    return Bill(MenusListOrder(id)).Profit;
}

} // namespace ct
