/*
 * Carries an order through a plate station: a cooking routine claims cooking displays, lays a
 * plate from cookedUIs, puts the dishes on, polls until they are done, then reports the order
 * cooked and hands the plate to the order's table. RequestInitialize fills cookingUIs and
 * cookedUIs, and the routines draw on both lists, so it has to come first. The plate is taken
 * before cooking starts and stays busy afterwards, so HasRoomForOrder can hold back new orders.
 * The two stations differ in when they give displays back and in whether the plate waits for side
 * dishes.
 */
#include "simulation/kitchen/stations/plate_stations.h"

#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "engine/templates/component_type.h"
#include "simulation/characters/point.h"
#include "simulation/dining/orders/order_controller.h"
#include "simulation/dining/tables/table_controller.h"
#include "simulation/game_play.h"
#include "simulation/kitchen/cook_ui.h"
#include "simulation/kitchen/kitchen_controller.h"
#include "simulation/staff/staff.h"

#include <algorithm>

namespace ct {

REGISTER_COMPONENT(PlateStation, CookStation)
REGISTER_COMPONENT(CookFood, PlateStation)
REGISTER_COMPONENT(CookPizza, PlateStation)

namespace {

constexpr std::array kSideKinds{MENU_TYPE::Appetizers, MENU_TYPE::Beverages, MENU_TYPE::Desserts};

// An order that no longer exists counts as not waiting. CookGroupItem polls this in a loop, which
// would otherwise not end once the order had gone.
bool IsWaitingForSides(int32_t orderID)
{
    const Ref<Order> order = GamePlay::Orders().GetOrder(orderID);
    return order && !order->MatchStatusItemList(kSideKinds, ITEMS_STATUS::DISH_UP);
}

} // namespace

Ref<CookUI> PlateStation::FreeCookedUI() const
{
    const auto plate = std::ranges::find(cookedUIs, false, &CookUI::IsBusy);
    return plate == cookedUIs.end() ? nullptr : *plate;
}

bool PlateStation::HasRoomForOrder() const
{
    // Both are needed: a free cooking display is no use to an order that would have no plate to
    // end on.
    return HasFreeCookingUIs() && FreeCookedUI();
}

void PlateStation::OnOrderTaken(int32_t orderID)
{
    GamePlay::Orders().ChangeStatus(orderID, ORDER_STATUS::COOKING);
}

// The plate comes back through the pointer, so the caller's variable must be null on entry and
// outlive the wait. If it already holds a plate the loop is skipped and that plate is laid again.
// A free plate is found one frame after the call at the earliest. Nothing suspends between finding
// a plate and selecting it, so another order's routine cannot pick the same one in between.
Routine PlateStation::CoroutineSetCookedUI(int32_t orderID, std::vector<MENU_TYPE> kinds, Ref<CookUI>* plate)
{
    while (!*plate) {
        co_await NextFrame();
        *plate = FreeCookedUI();
    }
    (*plate)->SelectCookUI();
    (*plate)->InitDataCooked(GamePlay::Orders().MenuNameList(orderID, kinds), orderID);
}

void PlateStation::ProcessCooked(int32_t orderID, Ref<CookUI> plate)
{
    const Ref<Order> order = GamePlay::Orders().GetOrder(orderID);
    plate->SetTableIDToDishup(order ? order->TableID : "");
    // The order may have gone while its dishes cooked. Its plate is then freed here, since a busy
    // plate is passed over by FreeCookedUI and would keep later orders out.
    if (order) {
        GamePlay::Tables().ChangeTableStatus(order->TableID, TABLE_STATUS::DISH_UP);
        return;
    }
    // Nobody would ever fetch it.
    plate->ReleaseCookUI();
    plate->DeActiveUI();
}

void CookFood::RequestInitialize()
{
    using enum POINT_TYPE;
    InitPoints({FoodCooking, FoodCooking2, FoodCooking3, FoodCooking4}, cookingUIs);
    InitPoints({FoodCooked}, cookedUIs);
}

void CookFood::OnUpdate()
{
    CookStation::OnUpdate();
    ProcessKitchenDirty();
}

// Cooking displays are claimed first and stay claimed while the routine waits for a plate. The
// plate is laid for the side dishes as well as CookTypes, because they leave the kitchen together.
Routine CookFood::CookGroupItem(int32_t orderID)
{
    Displays claimed;
    co_await ClaimCookingUIs(&claimed);
    std::vector<MENU_TYPE> kinds = CookTypes;
    kinds.insert(kinds.end(), kSideKinds.begin(), kSideKinds.end());
    Ref<CookUI> plate;
    co_await CoroutineSetCookedUI(orderID, kinds, &plate);

    // Listed once both the displays and the plate are held, so an order still waiting for either
    // is not in the list.
    cookingOrderIDList.push_back(orderID);
    AssignDishesToCookUI(orderID, DishesOf(orderID), claimed);
    for (bool isCooking = true; isCooking;) {
        co_await CheckDisplays(orderID, &claimed, &isCooking);
        // The last pass skips the sound and the pause, so the sound is not started again just
        // before it is stopped.
        if (isCooking) {
            claimed.front()->KeepSounding(AudioLibrarySounds::ui_cook_food_table);
            co_await Seconds(kPassSeconds);
        }
    }
    MainGame::Sound().StopSoundIfPlaying(AudioLibrarySounds::ui_cook_food_table);
    // Displays go back before the wait for the side dishes. The plate stays held through that
    // wait.
    std::ranges::for_each(claimed, &CookUI::ReleaseCookUI);
    std::erase(cookingOrderIDList, orderID);
    co_await NextFrame();

    while (IsWaitingForSides(orderID))
        co_await Seconds(kPassSeconds);
    CallbackCooking(orderID);
    ProcessCooked(orderID, plate);
}

Ref<Staff> CookFood::ShareStaffCookFood(POINT_TYPE pointType, std::function<void()> actionStopShare) const
{
    // The first display with that point type decides. When there is none, actionStopShare is
    // dropped without being called.
    const auto display = std::ranges::find(cookingUIs, pointType, &CookUI::PointType);
    return display == cookingUIs.end() ? nullptr : (*display)->ShareStaffCook(std::move(actionStopShare));
}

void CookFood::ProcessKitchenDirty()
{
    // Runs on every update, so the request is registered again until
    // CallbackRequestFindStaffWashDishes has set staffWashDishes. KitchenClean clears that field,
    // which lets the next dirty spell call a washer again.
    if (Status == KITCHEN_STATUS::DIRTY && !staffWashDishes) {
        GamePlay::Kitchens().RegisterRequestFindStaff(this, SERVES_TYPE::WashDishes, IN_VIEW::Kitchen,
            [this](Ref<Staff> staff) { CallbackRequestFindStaffWashDishes(staff); });
    }
}

void CookFood::CallbackRequestFindStaffWashDishes(Ref<Staff> staff)
{
    staff->ProcessRequest(nullptr);
    staff->ServeTable(nullptr);
    staffWashDishes = staff;
    GamePlay::Kitchens().RemoveRequestFindStaff(this);
}

void CookFood::KitchenClean()
{
    CookStation::KitchenClean();
    staffWashDishes = nullptr;
    GamePlay::Kitchens().RemoveRequestFindStaff(this);
}

void CookPizza::RequestInitialize()
{
    InitPoints({POINT_TYPE::PizzaCooking, POINT_TYPE::PizzaCooking2}, cookingUIs);
    InitPoints({POINT_TYPE::PizzaCooked}, cookedUIs);
}

// Taking an order uses up the permission that GiveBackIdle gave. If order A holds two ovens and
// one falls idle, the flag lets order B in beside A; a third order must then wait for another oven
// to fall idle or for cookingList to empty.
void CookPizza::OnOrderTaken(int32_t orderID)
{
    PlateStation::OnOrderTaken(orderID);
    requestNextOrder = false;
}

Routine CookPizza::CookGroupItem(int32_t orderID)
{
    Displays claimed;
    co_await ClaimCookingUIs(&claimed);
    Ref<CookUI> plate;
    co_await CoroutineSetCookedUI(orderID, CookTypes, &plate);

    cookingOrderIDList.push_back(orderID);
    AssignDishesToCookUI(orderID, DishesOf(orderID), claimed);
    // The order also waits on an oven that it has given back, but must not release it under its next owner.
    Displays owned = claimed;
    // GiveBackIdle runs before each test, the first one included. When the test finds nothing
    // cooking, the ovens still owned have just been given back, so no release follows the loop.
    for (GiveBackIdle(owned); std::ranges::any_of(claimed, &CookUI::IsCooking); GiveBackIdle(owned)) {
        claimed.front()->KeepSounding(AudioLibrarySounds::ui_cook_food_stove);
        co_await Seconds(kPassSeconds);
    }
    MainGame::Sound().StopSoundIfPlaying(AudioLibrarySounds::ui_cook_food_stove);
    std::erase(cookingOrderIDList, orderID);
    CallbackCooking(orderID);
    ProcessCooked(orderID, plate);
}

void CookPizza::GiveBackIdle(Displays& owned)
{
    for (const Ref<CookUI>& oven : owned) {
        if (!oven->IsCooking) {
            oven->DeActiveUI();
            oven->ReleaseCookUI();
            requestNextOrder = true;
        }
    }
    // Released ovens are dropped in a second step, as erasing inside the loop would invalidate its
    // iterators. An oven left in the list would be released again on a later pass, when another
    // order may hold it.
    std::erase_if(owned, [](const Ref<CookUI>& oven) { return !oven->IsBusy; });
}

} // namespace ct
