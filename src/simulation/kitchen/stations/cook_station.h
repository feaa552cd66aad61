#pragma once

#include "data/enums/simulation.h"
#include "engine/scene/component.h"
#include "simulation/dining/orders/menu.h"

namespace ct {

class CookUI;
class Point;

/// What the four stations share: a queue of orders, and the displays on which an order's dishes are cooked.
class CookStation : public Component {
public:
    using Displays = std::vector<Ref<CookUI>>;

    std::vector<MENU_TYPE> CookTypes;
    /// The name of a template.
    std::string CookUIPrefab = "CookUI";
    FIELDS(CookTypes, CookUIPrefab)

    KITCHEN_STATUS Status = KITCHEN_STATUS::FREE;

    /// Queues the order, unless it is queued already.
    void AcceptOrder(int32_t orderID);
    /// Takes it off the queue. False when it is too late for that.
    virtual bool RemoveOrder(int32_t orderID);
    /// No further order is started until the kitchen is clean.
    void KitchenDirty() { Status = KITCHEN_STATUS::DIRTY; }
    virtual void KitchenClean() { Status = KITCHEN_STATUS::FREE; }
    /// Puts displays on the station's flagged points.
    virtual void RequestInitialize() { }
    virtual void ResetKitchen();

    float GetRemainTimeCooking(int32_t orderID) const;
    /// If that order is on the fire, finishes all that is.
    virtual void DiamondTimeBoostCookingActive(int32_t orderID);

    const Displays& CookingUIs() const { return cookingUIs; }
    const Displays& CookedUIs() const { return cookedUIs; }

protected:
    static constexpr float kPassSeconds = 0.2f;

    void OnStart() override;
    void OnUpdate() override;

    virtual bool CanTakeOrder() const { return cookingList.empty(); }
    virtual void OnOrderTaken(int32_t /*orderID*/) { }
    /// Cooks the station's part of the order, and ends with CallbackCooking.
    virtual Routine CookGroupItem(int32_t orderID) = 0;
    void CallbackCooking(int32_t orderID);

    /// Empty when the template is no display.
    Ref<CookUI> PlaceDisplay(Ref<Point> point) const;
    void InitPoints(std::initializer_list<POINT_TYPE> types, Displays& displays) const;
    bool HasFreeCookingUIs() const;
    /// Waits a frame, and then until it can claim some: all that are free, up to `most`.
    Routine ClaimCookingUIs(Displays* claimed, size_t most = SIZE_MAX);

    std::vector<Menu> DishesOf(int32_t orderID) const;
    bool IsOnTheFire(int32_t orderID) const;
    /// Deals the dishes round the displays, each of which cooks its share in a random order.
    static void AssignDishesToCookUI(int32_t orderID, const std::vector<Menu>& menuList, const Displays& cookUIList);
    /// Looks the order's displays over once: hides the idle ones, or gives them work if there is far too much.
    static Routine CheckDisplays(int32_t orderID, const Displays* claimed, bool* isStillCooking);

    std::vector<int32_t> queueOrders;
    /// The orders being worked on, and those of them whose dishes are on the displays.
    std::vector<int32_t> cookingList;
    std::vector<int32_t> cookingOrderIDList;
    Displays cookingUIs;
    Displays cookedUIs;

private:
    static constexpr size_t RANGE_BALANCE_COOK_MENU = 1000;

    void ProcessOrders();
    void ProcessCooking(int32_t orderID);
    static size_t RemainDishesCooking(const Displays& cookUIList);
    static Routine CorountineReAssignDishes(int32_t orderID, Displays cookUIList);
};

} // namespace ct
