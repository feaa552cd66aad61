/*
 * Runs one dining table as a state machine, from booking through ordering, eating and billing to
 * cleaning. OnUpdate acts on the current status each frame, and ChangeStatus is the usual way to
 * the next one, since it also refreshes the furniture and withdraws the staff request. A step that
 * needs hands can be done by a staff member or by the player, who taps the badge and lands in
 * UICallback. The table holds only the ids of its guest group and order; their state lives in the
 * controllers.
 */
#include "simulation/dining/tables/table.h"

#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "data/enums/screens.h"
#include "engine/templates/component_type.h"
#include "framework/data_controller.h"
#include "framework/views/view_manager.h"
#include "platform/log.h"
#include "progression/quests/main_game_progression_quest.h"
#include "simulation/characters/point.h"
#include "simulation/dining/dice.h"
#include "simulation/dining/guests/customer_group_controller.h"
#include "simulation/dining/orders/order_controller.h"
#include "simulation/dining/tables/table_controller.h"
#include "simulation/dining/tables/table_ui.h"
#include "simulation/game_play.h"
#include "simulation/rooms/facility_entity.h"
#include "simulation/rooms/game_view_ui.h"
#include "simulation/rooms/outside_controller.h"
#include "simulation/rooms/parent_facilities.h"
#include "simulation/staff/staff.h"

namespace ct {

REGISTER_COMPONENT(Table, Component)

static constexpr MenuKinds kAllButPizza = MenuKinds(kAllKinds).subspan(1);
// subspan(1) drops whatever kind comes first, so Pizza must stay at the front of kAllKinds.
static_assert(kAllKinds.front() == MENU_TYPE::Pizza);

void Table::OnCreated()
{
    ParentFacilityGroup = Get<ct::ParentFacilityGroup>();
}

void Table::OnStart()
{
    Status = TABLE_STATUS::EMPTY;
    GamePlay::Tables().AddTable(this);
}

void Table::OnUpdate()
{
    switch (Status) {
    case TABLE_STATUS::SITTING:
    case TABLE_STATUS::BILLING:
    case TABLE_STATUS::DIRTY:
        // Until someone is assigned, the badge and the request are renewed each frame, which also
        // restores a request that AfterStatusChange has just withdrawn.
        if (!staffServe) {
            if (TableUI)
                TableUI->ActivePopup(Status);
            GamePlay::Tables().RegisterRequestFindStaff(this);
        }
        break;
    case TABLE_STATUS::ORDERING:
        if (GamePlay::Customers().CustomerGroupOrdered(groupCustomerID)) {
            // The mark ORDERED is what lets SendOrderToKitchen pick the order up.
            GamePlay::Orders().ChangeStatus(orderID, ORDER_STATUS::ORDERED);
            ChangeStatus(TABLE_STATUS::ORDERED);
        }
        break;
    case TABLE_STATUS::DISH_UP:
        if (ProcessDishUp()) {
            ChangeStatus(TABLE_STATUS::EATING);
            GamePlay::Customers().ChangeStatusCustomerGroup(groupCustomerID, CUSTOMER_STATUS::EATING);
        }
        break;
    case TABLE_STATUS::EATING:
        // Starting the sound only when it is silent keeps it going through the meal without piling
        // up copies.
        if (!MainGame::Sound().IsSoundPlaying(AudioLibrarySounds::ui_eating))
            MainGame::Sound().PlaySound(AudioLibrarySounds::ui_eating, GetNode(), Rolloff::Linear);
        break;
    case TABLE_STATUS::CHARGED:
        // CHARGED lasts until the next update, when the guests are sent off and the table turns
        // dirty.
        GamePlay::Customers().ChangeStatusCustomerGroup(groupCustomerID, CUSTOMER_STATUS::LEAVING);
        ChangeStatus(TABLE_STATUS::DIRTY);
        break;
    default: break;
    }
}

void Table::ChangeStatus(TABLE_STATUS status)
{
    // The status is set before the steps below, because AfterStatusChange and CheckRefreshTable
    // read the field.
    Status = status;
    if (status == TABLE_STATUS::CHARGED)
        ProcessCharged();
    if (Status == TABLE_STATUS::EMPTY)
        ProcessCleanTable();
    AfterStatusChange();
}

// Empties the table from whatever status it is in. The field is set directly, so
// ProcessCleanTable, which ChangeStatus would run, is left out.
void Table::WalkOut()
{
    Status = TABLE_STATUS::EMPTY;
    DeActiveUI();
    ReleaseStaff();
    AfterStatusChange();
}

void Table::AfterStatusChange()
{
    CheckRefreshTable();
    // The request belonged to the former status. If the new one needs staff too, the next OnUpdate
    // registers it again.
    GamePlay::Tables().RemoveRequestFindStaff(this);
    if (GameViewUI::Instance)
        GameViewUI::Instance->OutsideController->RefreshWaitingAreaWelcome(Status);
}

void Table::CheckRefreshTable()
{
    const bool nobodySits = Status == TABLE_STATUS::EMPTY || Status == TABLE_STATUS::BOOKING;
    // New furniture is put in place only while nobody sits here. ActiveNewEntity comes last in the
    // test, so it isn't called for an occupied table.
    if (Facility && nobodySits && Facility->ActiveNewEntity())
        InitFacility(Facility);
    if (TableUI && Status == TABLE_STATUS::EMPTY)
        TableUI->CleanTable();
}

void Table::InitFacility(Ref<FacilityEntity> facility)
{
    // Only a different facility has its objects destroyed; when CheckRefreshTable passes the same
    // one, just the chairs, the point and the badge are read anew.
    if (Facility && Facility != facility) {
        Facility->DestroyActiveObjList();
        Facility->DestroyObjNewList();
    }
    Facility = facility;
    chairs.clear();
    for (const Ref<ct::Point>& point : facility->GetPointActiveObjList()) {
        if (point->Type == POINT_TYPE::DiningChair)
            chairs.push_back(point);
        else if (point->Type == POINT_TYPE::DiningTable)
            Point = point;
    }

    const auto badges = facility->GetTableUIActiveObjList();
    if (badges.empty()) {
        // The chairs and the point are already set here; only the badge and its tap action are
        // left as they were.
        Log::Error("[Table - InitFacility] The furniture of {} has no badge", TableID);
        return;
    }
    TableUI = badges.front();
    TableUI->RegisterActionOnClick([table = Ref(this)] { table->UICallback(); });
}

void Table::DeActiveUI()
{
    if (TableUI)
        TableUI->DeActiveUI();
}

bool Table::IsReadyAndEmpty() const
{
    // Entries in ObjNewList are furniture still waiting to be put in place, so the table doesn't
    // count as ready yet.
    return Status == TABLE_STATUS::EMPTY && Facility && Facility->IsInitialized() && Facility->ObjNewList.empty();
}

bool Table::CanBooking(int32_t guests)
{
    // Waiting furniture would make IsReadyAndEmpty fail, so it is put in place first. Both seat
    // limits are inclusive: with 2 and 4, groups of 2, 3 and 4 fit and 5 do not.
    CheckRefreshTable();
    return IsReadyAndEmpty() && MinOfSeats <= guests && guests <= NumberOfSeats;
}

void Table::Booking(const std::string& groupID)
{
    ChangeStatus(TABLE_STATUS::BOOKING);
    groupCustomerID = groupID;
}

// Picks at random among the chairs without an owner, and gives null when all are taken.
Ref<Point> Table::FindChairFree() const
{
    std::vector<Ref<ct::Point>> free;
    for (const Ref<ct::Point>& chair : chairs) {
        if (chair && !chair->HadOwner())
            free.push_back(chair);
    }
    return free.empty() ? nullptr : RollOneOf(free);
}

// The three statuses here are those for which OnUpdate asks for staff; a new one has to be added
// in both places.
SERVES_TYPE Table::GetServeType() const
{
    switch (Status) {
    case TABLE_STATUS::SITTING: return SERVES_TYPE::TakeOrder;
    case TABLE_STATUS::BILLING: return SERVES_TYPE::Cashier;
    case TABLE_STATUS::DIRTY: return SERVES_TYPE::CleanTable;
    default: return SERVES_TYPE::Unknown;
    }
}

void Table::AssignTableToStaff(Ref<Staff> staff)
{
    staff->ProcessRequest(Point);
    staff->ServeTable(this);
    // Once this is set, OnUpdate stops asking for staff, so the request withdrawn below doesn't
    // come back.
    staffServe = staff;
    GamePlay::Tables().RemoveRequestFindStaff(this);
}

void Table::ReleaseStaff()
{
    // The field is cleared before the staff member is freed, so a call back into the table during
    // that step finds nobody assigned.
    if (const Ref<Staff> staff = std::exchange(staffServe, nullptr))
        staff->SetStaffFree(nullptr);
}

bool Table::ProcessOrder(int32_t takenOrderID)
{
    // 0 means that no order has been taken yet, so the guest group is asked to place one; another
    // id is used as it is.
    if (takenOrderID == 0)
        takenOrderID = GamePlay::Customers().ProcessOrderWithCustomerGroupID(groupCustomerID);
    if (takenOrderID == 0) {
        Log::Error("[Table - ProcessOrder]: Khong biet sao khong order duoc cho CustomerID: {}", groupCustomerID);
        // Nothing has changed at this point: the table keeps its status, its badge and its staff,
        // so the order can be tried again.
        return false;
    }
    orderID = takenOrderID;
    ReleaseStaff();
    DeActiveUI();
    ChangeStatus(TABLE_STATUS::ORDERING);
    MainGame::ProgressionQuest().AddProgressionQuestCounter(PROGRESS_QUEST_CODE::TAKE_ORDER, 1);
    return true;
}

// Only marks the dishes as carried here. ProcessDishUp shows them later, once OnUpdate finds the
// table in DISH_UP.
void Table::Dishup(bool pizza)
{
    const MenuKinds kinds = pizza ? MenuKinds(kPizzaKinds) : MenuKinds(kMainDishKinds);
    GamePlay::Orders().ChangeStatusItemList(orderID, kinds, ITEMS_STATUS::DISH_UP);
}

/// Once all of those kinds have been carried to the table they count as served, and are the answer.
static std::vector<Menu> ServeIfComplete(Order& order, MenuKinds kinds)
{
    // After the first success the groups are SERVED and fail this test, so the same food isn't
    // shown again each frame. An order with none of these kinds passes it but yields an empty
    // list.
    if (!order.MatchStatusItemList(kinds, ITEMS_STATUS::DISH_UP))
        return {};
    order.ChangeStatusItemList(kinds, ITEMS_STATUS::SERVED);
    return WithoutRepeats(order.MenusListOrder(kinds));
}

// Pizza and the rest are served apart. With the pizza at DISH_UP and a pasta still in the kitchen,
// the pizza is shown and the answer is false; once the pasta arrives it is shown too, and the
// answer is true.
bool Table::ProcessDishUp()
{
    if (orderID == 0)
        Log::Error("[Table-ProcessDishUp] - TableID: {} with order is null", TableID);
    const Ref<Order> order = GamePlay::Orders().GetOrder(orderID);
    if (!order)
        return false;

    // The badge is checked after ServeIfComplete, so the dishes become SERVED even when there is
    // no badge to show them on.
    if (const std::vector<Menu> pizzas = ServeIfComplete(*order, kPizzaKinds); TableUI && !pizzas.empty())
        TableUI->ShowPizza(RollOneOf(pizzas));
    // This waits for appetizers, beverages and desserts as well as mains, so one late group holds
    // back the others.
    if (const std::vector<Menu> foods = ServeIfComplete(*order, kAllButPizza); TableUI && !foods.empty())
        TableUI->ShowFoods(foods);
    return GamePlay::Orders().CheckDishUpAll(orderID);
}

void Table::UICallback()
{
    switch (Status) {
    case TABLE_STATUS::SITTING: ProcessOrder(0); break;
    case TABLE_STATUS::BILLING:
        DeActiveUI();
        // BILLING_VIEW is a status for which OnUpdate does nothing, so no staff is called while
        // the player handles the bill.
        ChangeStatus(TABLE_STATUS::BILLING_VIEW);
        ReleaseStaff();
        // The table id is stored before the view is pushed, so that it is there when the popup
        // opens.
        DataController::SetSession(SESSION_TYPE::POPUP_BILLING, TableID);
        ViewManager::PushView("PopupBilling", VIEW_LAYER::POPUP);
        break;
    case TABLE_STATUS::DIRTY: ChangeStatus(TABLE_STATUS::EMPTY); break;
    default: break;
    }
}

} // namespace ct
