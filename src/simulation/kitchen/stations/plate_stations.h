#pragma once

#include "simulation/kitchen/stations/cook_station.h"

namespace ct {

class Staff;

/// A station whose orders end up on a plate on the pass. It starts none while every plate is waiting for a carrier.
class PlateStation : public CookStation {
protected:
    bool HasRoomForOrder() const;
    void OnOrderTaken(int32_t orderID) override;
    /// Waits for a plate, and lays it for the order's dishes of those kinds.
    Routine CoroutineSetCookedUI(int32_t orderID, std::vector<MENU_TYPE> kinds, Ref<CookUI>* plate);
    /// Hands the plate over to the carriers.
    static void ProcessCooked(int32_t orderID, Ref<CookUI> plate);

private:
    Ref<CookUI> FreeCookedUI() const;
};

/// Cooks the main dishes, one order at a time, and holds the plate back until the order's drinks, starters and
/// desserts can go with it. It is also the one that calls a washer.
class CookFood : public PlateStation {
public:
    /// True only when it was queued.
    bool RemoveOrder(int32_t orderID) override { return std::erase(queueOrders, orderID) > 0; }
    void KitchenClean() override;
    void RequestInitialize() override;
    /// The cook at the first point of that kind, if there is one.
    Ref<Staff> ShareStaffCookFood(POINT_TYPE pointType, std::function<void()> actionStopShare) const;

private:
    void OnUpdate() override;
    bool CanTakeOrder() const override { return cookingList.empty() && HasRoomForOrder(); }
    Routine CookGroupItem(int32_t orderID) override;
    void ProcessKitchenDirty();
    void CallbackRequestFindStaffWashDishes(Ref<Staff> staff);

    Ref<Staff> staffWashDishes;
};

/// Bakes the pizzas. An oven that falls idle goes to the next order at once, and pizzas wait for no other dish.
class CookPizza : public PlateStation {
public:
    void RequestInitialize() override;

private:
    bool CanTakeOrder() const override { return (cookingList.empty() || requestNextOrder) && HasRoomForOrder(); }
    void OnOrderTaken(int32_t orderID) override;
    Routine CookGroupItem(int32_t orderID) override;
    void GiveBackIdle(Displays& owned);

    bool requestNextOrder = false;
};

} // namespace ct
