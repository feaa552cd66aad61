#pragma once

#include "data/enums/simulation.h"
#include "engine/base/object.h"
#include "simulation/dining/orders/menu.h"

namespace ct {

/// The dishes of one kind in an order, which are cooked and served together.
struct GroupItem {
    MENU_TYPE Type = MENU_TYPE::Unknown;
    ITEMS_STATUS Status = ITEMS_STATUS::UNKNOWN;
    /// Two guests may have ordered the same.
    std::vector<Menu> Menus;

    void ChangeStatus(ITEMS_STATUS status) { Status = status; }
    bool MatchStatus(ITEMS_STATUS status) const { return Status == status; }
    void AddItems(const std::vector<Menu>& menus);
};

/// What one group eats at one table. The OrderController owns it; a Ref to it is empty once it is removed.
class Order : public Object {
public:
    int32_t OrderID = 0;
    std::string TableID;
    std::vector<GroupItem> GroupItemList;

    void CreateOrderID(int32_t id);
    void OrderBooking(const MenuDict& menuDict);
    void SendToKitchen();

    ORDER_STATUS Status() const { return status; }
    void ChangeStatus(ORDER_STATUS newStatus) { status = newStatus; }
    bool MatchStatus(ORDER_STATUS other) const { return status == other; }

    /// What is already on the table stays served.
    void ChangeStatusItemList(MenuKinds kinds, ITEMS_STATUS itemStatus);
    /// True also when the order has none of those kinds.
    bool MatchStatusItemList(MenuKinds kinds, ITEMS_STATUS itemStatus) const;
    bool MatchType(MenuKinds kinds) const;
    std::vector<GroupItem*> GetOrderBooking(MenuKinds kinds);

    /// Every dish, or those of some kinds, with repeats.
    std::vector<Menu> MenusListOrder() const;
    std::vector<Menu> MenusListOrder(MenuKinds kinds) const;
    /// Without repeats.
    std::vector<std::string> MenuNameList(MenuKinds kinds) const;
    int32_t GetDirtyDish() const;

private:
    ORDER_STATUS status = ORDER_STATUS::UNKNOWN;
};

} // namespace ct
