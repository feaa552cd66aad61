/*
 * Keeps the dishes of one order in groups by kind and moves each group through its own status,
 * beside the status of the order as a whole. OrderBooking fills the groups; the queries then pick
 * groups by a list of kinds and join their dishes in group order.
 */
#include "simulation/dining/orders/order.h"

#include <algorithm>

namespace ct {

static bool IsOf(const GroupItem& item, MenuKinds kinds)
{
    return std::ranges::find(kinds, item.Type) != kinds.end();
}

// The status belongs to the whole group, so adding dishes sets it back for those already there.
void GroupItem::AddItems(const std::vector<Menu>& menus)
{
    Menus.insert(Menus.end(), menus.begin(), menus.end());
    Status = ITEMS_STATUS::OREDERED;
}

void Order::CreateOrderID(int32_t id)
{
    OrderID = id;
    status = ORDER_STATUS::UNKNOWN;
}

// Earlier groups are dropped, so a second booking replaces the first.
void Order::OrderBooking(const MenuDict& menuDict)
{
    GroupItemList.clear();
    for (const auto& [kind, menus] : menuDict) {
        GroupItem& item = GroupItemList.emplace_back();
        item.Type = kind;
        item.AddItems(menus);
    }
}

// This moves all groups without regard to SERVED, unlike ChangeStatusItemList.
void Order::SendToKitchen()
{
    status = ORDER_STATUS::KITCHEN;
    for (GroupItem& item : GroupItemList)
        item.ChangeStatus(ITEMS_STATUS::KITCHEN);
}

void Order::ChangeStatusItemList(MenuKinds kinds, ITEMS_STATUS itemStatus)
{
    for (GroupItem& item : GroupItemList) {
        if (IsOf(item, kinds) && !item.MatchStatus(ITEMS_STATUS::SERVED))
            item.ChangeStatus(itemStatus);
    }
}

bool Order::MatchStatusItemList(MenuKinds kinds, ITEMS_STATUS itemStatus) const
{
    // Groups of other kinds pass the test, so only a group of the given kinds with another status
    // makes it fail.
    return std::ranges::all_of(
        GroupItemList, [&](const GroupItem& item) { return !IsOf(item, kinds) || item.MatchStatus(itemStatus); });
}

bool Order::MatchType(MenuKinds kinds) const
{
    return std::ranges::any_of(GroupItemList, [&](const GroupItem& item) { return IsOf(item, kinds); });
}

// The pointers lead into GroupItemList and dangle once OrderBooking refills it.
std::vector<GroupItem*> Order::GetOrderBooking(MenuKinds kinds)
{
    std::vector<GroupItem*> items;
    for (GroupItem& item : GroupItemList) {
        if (IsOf(item, kinds))
            items.push_back(&item);
    }
    return items;
}

std::vector<Menu> Order::MenusListOrder() const
{
    return MenusListOrder(kAllKinds);
}

std::vector<Menu> Order::MenusListOrder(MenuKinds kinds) const
{
    std::vector<Menu> menus;
    for (const GroupItem& item : GroupItemList) {
        if (IsOf(item, kinds))
            menus.insert(menus.end(), item.Menus.begin(), item.Menus.end());
    }
    return menus;
}

std::vector<std::string> Order::MenuNameList(MenuKinds kinds) const
{
    std::vector<std::string> names;
    // WithoutRepeats returns copies, so moving the names out leaves the order intact.
    for (Menu& menu : WithoutRepeats(MenusListOrder(kinds)))
        names.push_back(std::move(menu.MenuName));
    return names;
}

// Repeats count, as each is a plate of its own: one pizza and two equal pastas make 3.
int32_t Order::GetDirtyDish() const
{
    int32_t dishes = 0;
    for (const GroupItem& item : GroupItemList)
        dishes += static_cast<int32_t>(item.Menus.size());
    return dishes;
}

} // namespace ct
