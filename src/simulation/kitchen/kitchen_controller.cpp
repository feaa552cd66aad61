/*
 * Links the cooking stations with orders, staff and the sink. Orders are routed by dish type to a
 * station. Cooking points and plates queue requests for staff, and FindRequestTask matches a staff
 * member to the first one that suits them. Used dishes add up in the preferences until a limit
 * makes the whole kitchen dirty, and KitchenClean starts the count afresh. Remaining time and
 * speed-ups are handled separately for pizza and for everything else, matching the two kinds of
 * plate.
 */
#include "simulation/kitchen/kitchen_controller.h"

#include "core/game_data.h"
#include "core/hub/main_single_params.h"
#include "core/main_game.h"
#include "core/rules/game_data_facility.h"
#include "core/rules/game_data_staff.h"
#include "core/rules/game_data_tier.h"
#include "engine/base/numbers.h"
#include "framework/enum_helpers.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "progression/world_map/world_map_controller.h"
#include "simulation/characters/point.h"
#include "simulation/dining/orders/order.h"
#include "simulation/kitchen/cook_ui.h"
#include "simulation/kitchen/sink_ui.h"
#include "simulation/kitchen/stations/plate_stations.h"
#include "simulation/kitchen/stations/side_stations.h"
#include "simulation/staff/staff.h"

#include <algorithm>

namespace ct {
namespace {

// The key contains the current map, so each map keeps its own count and a change of map switches
// to another one.
std::string DirtyDishesKey()
{
    return "dirty_dishes_" + ToString(WorldMapController::WorldMapTypeCurrent());
}

/// A beginner is spared the washing up until they hire someone for it.
bool DishesGetDirty()
{
    const TierLibData* tier = GameData::Tier().TierAchievementDataInWorldMapLimit();
    if (EnumHelpers<TIER_TYPE>::Convert(tier->TierType) > TIER_TYPE::IRON)
        return true;
    // Owning any one of the staff who can wash dishes is enough.
    return std::ranges::any_of(GameData::Staff().GroupStaffFromServesType(SERVES_TYPE::WashDishes),
        [](const std::string& name) { return GameData::Staff().StaffOwnerByName(name) != nullptr; });
}

bool IsPizzaStation(const Ref<CookStation>& station)
{
    return station.As<CookPizza>() != nullptr;
}

} // namespace

void KitchenController::RegisterCallbackDirty(Ref<ct::SinkUI> sinkUI, DirtyCallback action)
{
    SinkUI = sinkUI;
    actionKitchenDirty = std::move(action);
}

void KitchenController::CheckInitializePointKitchen()
{
    std::ranges::for_each(kitchenObjs, &CookStation::RequestInitialize);
}

// Several types share a station: salad, pasta, sandwiches and risotto all go to the food station.
// Null means that the type has no station or that the station was not found.
Ref<CookStation> KitchenController::StationFor(MENU_TYPE type) const
{
    switch (type) {
    case MENU_TYPE::Pizza: return GetCookingType<CookPizza>();
    case MENU_TYPE::Salad:
    case MENU_TYPE::Pasta:
    case MENU_TYPE::Sandwiches:
    case MENU_TYPE::Risotto: return GetCookingType<CookFood>();
    case MENU_TYPE::Appetizers: return GetCookingType<CookAppetizers>();
    case MENU_TYPE::Beverages:
    case MENU_TYPE::Desserts: return GetCookingType<CookBeverages>();
    default: return nullptr;
    }
}

bool KitchenController::KitchenCookType(MENU_TYPE type, const Order& order)
{
    const Ref<CookStation> station = StationFor(type);
    if (station)
        station->AcceptOrder(order.OrderID);
    return station != nullptr;
}

// An item that cannot be routed does not hold back the others, because &= still calls
// KitchenCookType for each one. The result is false if any item found no station. An order with
// salad and pasta reaches the food station twice with the same ID.
bool KitchenController::OrderToKitchen(const Order& order)
{
    bool allRouted = true;
    for (const GroupItem& item : order.GroupItemList)
        allRouted &= KitchenCookType(item.Type, order);
    return allRouted;
}

void KitchenController::RemoveOrder(int32_t orderID)
{
    for (const Ref<CookStation>& station : kitchenObjs)
        station->RemoveOrder(orderID);
}

// An object has at most one request in the queue, and the first one stands, even if the second
// names another job. This lets CookUI ask on every update. To ask for something else, the
// requester has to withdraw first.
void KitchenController::RegisterRequestFindStaff(
    Ref<Object> obj, SERVES_TYPE type, IN_VIEW view, std::function<void(Ref<Staff>)> action)
{
    if (std::ranges::none_of(requestStaffFromTaskKitchen, [&](const auto& request) { return request.Obj == obj; }))
        requestStaffFromTaskKitchen.push_back({obj, type, view, std::move(action)});
}

void KitchenController::RemoveRequestFindStaff(const Object* obj)
{
    std::erase_if(requestStaffFromTaskKitchen, [obj](const auto& request) { return request.Obj == obj; });
}

void KitchenController::FindRequestTask(Ref<Staff> staff)
{
    // Searches in the order of asking, so the oldest suitable request wins, and entries whose
    // requester is empty are passed over.
    const auto request = std::ranges::find_if(requestStaffFromTaskKitchen,
        [&](const RequestStaffTask& task) { return task.Obj && staff->CanServe(task.ServeType, task.ServeView); });
    if (request == requestStaffFromTaskKitchen.end())
        return;
    // A copy, because the requester withdraws while it is being called.
    if (const auto action = request->ActionTask)
        action(staff);
}

int32_t KitchenController::PrefsDirtyDishes()
{
    return platform::Current().preferences->Plain().GetInt(DirtyDishesKey());
}

void KitchenController::SetPrefsDirtyDishes(int32_t count)
{
    platform::Current().preferences->Plain().SetInt(DirtyDishesKey(), count);
}

// With a limit of 20 and 15 dishes stored, 4 more are saved as 19, while 6 more make 21, which
// moves to the cleaning total and leaves 0 stored. Dishes reported while the kitchen is already
// dirty are not counted.
void KitchenController::CheckKitchenDirty(int32_t dirtyDishCount)
{
    if (!DishesGetDirty() || isDirty)
        return;
    int32_t count = SaturatingAdd(dirtyDishCount, PrefsDirtyDishes());
    if (count >= GameData::Facility().GetDirtyDishLimit()) {
        dirtyDishCleaningTotal += std::exchange(count, 0);
        KitchenDirty();
    }
    SetPrefsDirtyDishes(count);
}

// The flag set here makes CheckKitchenDirty ignore further dishes until KitchenClean clears it.
void KitchenController::KitchenDirty()
{
    std::ranges::for_each(kitchenObjs, &CookStation::KitchenDirty);
    if (actionKitchenDirty)
        actionKitchenDirty("", true);
    isDirty = true;
}

void KitchenController::ActionDishWashing(std::string_view staffName)
{
    if (actionKitchenDirty)
        actionKitchenDirty(staffName, false);
}

// The cleaning total is reset here, so WashSeconds has to be asked before this call to reflect the
// dishes being washed.
void KitchenController::KitchenClean()
{
    std::ranges::for_each(kitchenObjs, &CookStation::KitchenClean);
    dirtyDishCleaningTotal = 0;
    isDirty = false;
}

// With a base increase of 10, a washer's 50 gives 50 * 10 / 100 = 5, and a fixed rate of 2 makes 7
// by hand. A facility speed of 0.5 adds 0.5 * 10 = 5, so 24 dishes take 24 / 12 = 2 s. The
// washer's share is turned into a whole number before it is added, but the facility's share keeps
// its fraction.
float KitchenController::WashSeconds(float washingFaster) const
{
    const auto increase = static_cast<float>(MainGame::SingleParams().DishWashingIncreaseBase());
    const int32_t byHand
        = Saturate<int32_t>(washingFaster * increase / 100) + MainGame::SingleParams().DishWashingPerSeconds();
    const float dishesPerSecond = GameData::Facility().GetWashingSpeed() * increase + static_cast<float>(byHand);
    // Without a positive rate the division would make no sense, so the time is reported as 0 and
    // the problem is logged.
    if (dishesPerSecond > 0)
        return static_cast<float>(dirtyDishCleaningTotal) / dishesPerSecond;
    Log::Error("[KitchenController] The sink has no wash rate");
    return 0;
}

// Adds up the times of the stations instead of taking the longest. If an order needs 10 s of food
// and 5 s of drinks, its food plate shows 15 s, and a pizza in the same order is counted only when
// pizza is true.
float KitchenController::RemainTime(int32_t orderID, bool pizza) const
{
    float seconds = 0;
    for (const Ref<CookStation>& station : kitchenObjs) {
        if (IsPizzaStation(station) == pizza)
            seconds += station->GetRemainTimeCooking(orderID);
    }
    return seconds;
}

// Splits the stations just as RemainTime does, so a speed-up covers the same stations whose time
// was added up.
void KitchenController::SpeedUp(int32_t orderID, bool pizza)
{
    for (const Ref<CookStation>& station : kitchenObjs) {
        if (IsPizzaStation(station) == pizza)
            station->DiamondTimeBoostCookingActive(orderID);
    }
}

// Takes the first match in station order, then in plate order, and returns null when no plate
// matches.
Ref<CookUI> KitchenController::FindPlate(const std::function<bool(CookUI&)>& matches) const
{
    for (const Ref<CookStation>& station : kitchenObjs) {
        for (const Ref<CookUI>& plate : station->CookedUIs()) {
            if (matches(*plate))
                return plate;
        }
    }
    return nullptr;
}

Ref<CookUI> KitchenController::GetCookUIIsWaitingServeFood() const
{
    return FindPlate([](CookUI& plate) { return plate.GetCookUIIsWaitingServeFood() != nullptr; });
}

Ref<CookUI> KitchenController::GetCookUIIsWaitingServePizza() const
{
    return FindPlate([](CookUI& plate) { return plate.GetCookUIIsWaitingServePizza() != nullptr; });
}

// Compares which point it is, not its type, so two plates of the same kind are told apart.
Ref<CookUI> KitchenController::FindCookedUIFromPoint(const Point* point) const
{
    return FindPlate([point](CookUI& plate) { return plate.GetPointParent() == point; });
}

} // namespace ct
