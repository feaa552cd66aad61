#pragma once

#include "data/enums/restaurant.h"
#include "engine/base/object.h"

#include <functional>
#include <string_view>
#include <vector>

namespace ct {

class CookStation;
class CookUI;
class Order;
class Point;
class SinkUI;
class Staff;

/// The kitchen's broker: routes dishes to the stations, hands free staff to whoever asked for them, and counts the
/// dirty dishes. The stations do the cooking.
class KitchenController : public Object {
public:
    using DirtyCallback = std::function<void(std::string_view staffName, bool dirty)>;

    Ref<ct::SinkUI> SinkUI;

    void AddKichen(Ref<CookStation> kitchen) { kitchenObjs.push_back(kitchen); }
    void RegisterCallbackDirty(Ref<ct::SinkUI> sinkUI, DirtyCallback action);
    /// Puts displays on the points that a facility has just flagged.
    void CheckInitializePointKitchen();

    template <class Station>
    Ref<Station> GetCookingType() const
    {
        for (const auto& station : kitchenObjs) {
            if (const Ref<Station> match = station.template As<Station>())
                return match;
        }
        return nullptr;
    }

    // Orders.
    /// Empty when nobody cooks that kind.
    Ref<CookStation> StationFor(MENU_TYPE type) const;
    /// True when every kind of dish found its station. Asking again queues nothing twice.
    bool OrderToKitchen(const Order& order);
    bool KitchenCookType(MENU_TYPE type, const Order& order);
    /// Takes the order off the queues; what is already cooking is finished.
    void RemoveOrder(int32_t orderID);

    // Staff.
    /// A requester is listed once, until it withdraws.
    void RegisterRequestFindStaff(
        Ref<Object> obj, SERVES_TYPE type, IN_VIEW view, std::function<void(Ref<Staff>)> action);
    void RemoveRequestFindStaff(const Object* obj);
    /// Offers the member to the oldest request that they can answer.
    void FindRequestTask(Ref<Staff> staff);

    // Dirty dishes.
    void CheckKitchenDirty(int32_t dirtyDishCount);
    void KitchenDirty();
    void ActionDishWashing(std::string_view staffName);
    void KitchenClean();
    bool IsDirty() const { return isDirty; }
    int32_t GetDirtyDishCleaningTotal() const { return dirtyDishCleaningTotal; }
    /// How long the pile in the sink takes a washer with that bonus.
    float WashSeconds(float washingFaster) const;
    /// The dishes counted towards the next wash. The event's restaurant has its own count.
    static int32_t PrefsDirtyDishes();
    static void SetPrefsDirtyDishes(int32_t count);

    // A pizza plate stands for the order's pizzas, and a food plate for all the rest.
    float GetTotalRemainTimeCookingFood(int32_t orderID) const { return RemainTime(orderID, false); }
    float GetTotalRemainTimeCookingPizza(int32_t orderID) const { return RemainTime(orderID, true); }
    void DiamondTimeBoostCookingActiveFood(int32_t orderID) { SpeedUp(orderID, false); }
    void DiamondTimeBoostCookingActivePizza(int32_t orderID) { SpeedUp(orderID, true); }
    Ref<CookUI> GetCookUIIsWaitingServeFood() const;
    Ref<CookUI> GetCookUIIsWaitingServePizza() const;
    Ref<CookUI> FindCookedUIFromPoint(const Point* point) const;

private:
    struct RequestStaffTask {
        Ref<Object> Obj;
        SERVES_TYPE ServeType;
        IN_VIEW ServeView;
        std::function<void(Ref<Staff>)> ActionTask;
    };

    float RemainTime(int32_t orderID, bool pizza) const;
    void SpeedUp(int32_t orderID, bool pizza);
    Ref<CookUI> FindPlate(const std::function<bool(CookUI&)>& matches) const;

    std::vector<Ref<CookStation>> kitchenObjs;
    DirtyCallback actionKitchenDirty;
    int32_t dirtyDishCleaningTotal = 0;
    bool isDirty = false;
    std::vector<RequestStaffTask> requestStaffFromTaskKitchen;
};

} // namespace ct
