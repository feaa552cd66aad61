#pragma once

#include "data/general_resource_data.h"
#include "simulation/dining/orders/order.h"

#include <map>
#include <memory>

namespace ct {

class Customer;

/// The restaurant's open orders. An id that is not among them changes nothing, and answers false, 0 or nothing.
class OrderController : public Object {
public:
    /// Ids count from 1, so 0 stands for no order.
    std::map<int32_t, std::unique_ptr<Order>> OrderDict;

    int32_t NewOrder(const std::string& tableID, std::span<const Ref<Customer>> customers, IN_VIEW fromRoom);
    Ref<Order> GetOrder(int32_t id) const;
    void RemoveOrder(int32_t id);
    void SendOrderToKitchen();
    void UpdateOrder() { SendOrderToKitchen(); }

    void ChangeStatus(int32_t id, ORDER_STATUS status);
    void ChangeStatusItemList(int32_t id, MenuKinds kinds, ITEMS_STATUS status);
    bool MatchStatusItemList(int32_t id, MenuKinds kinds, ITEMS_STATUS status) const;
    bool MatchType(int32_t id, MenuKinds kinds) const;
    /// Whether everything is served.
    bool CheckDishUpAll(int32_t id) const;

    /// What has been carried to the table and is not yet served, without repeats.
    MenuDict GetDishUpMenus(int32_t id) const;
    std::vector<Menu> MenusListOrder(int32_t id) const;
    std::vector<Menu> GetMenuListOrderFromMenuTypeList(int32_t id, MenuKinds kinds) const;
    std::vector<std::string> MenuNameList(int32_t id, MenuKinds kinds) const;
    int32_t GetDirtyDish(int32_t id) const;

    void IncreaseHistorySale(int32_t id) const;
    /// The bill before the tip.
    GeneralResourceData CalculateProfit(int32_t id) const;

private:
    int32_t orderIndex = 1;
};

} // namespace ct
