#pragma once

#include "simulation/kitchen/stations/cook_station.h"

namespace ct {

/// A station without plates: what it makes is dished up on the spot, and travels with the rest of the order.
class SideStation : public CookStation {
public:
    /// Dishes that are not on the fire are dished up at once, wherever they are.
    void DiamondTimeBoostCookingActive(int32_t orderID) override;
    void ResetKitchen() override;

protected:
    void OnUpdate() override;
    void FinishOrder(int32_t orderID);

private:
    void ProcessCooked();

    std::vector<int32_t> cookedList;
};

class CookAppetizers : public SideStation {
public:
    void RequestInitialize() override;

private:
    Routine CookGroupItem(int32_t orderID) override;
};

/// Makes an order's drinks and desserts in turn on one display. Its points are there from the first frame.
class CookBeverages : public SideStation {
private:
    void OnUpdate() override;
    Routine CookGroupItem(int32_t orderID) override;

    bool cookPointInited = false;
};

} // namespace ct
