/*
 * Runs the working life of the staff who take tasks. While Free, a Worker asks the tables or
 * kitchens for one on each update; ServeTable and ProcessRequest hand it over, and CallbackAction
 * decides on arrival what to do, mostly from the table's status at that moment. Timed jobs run as
 * routines held in `work`, and SetStaffFree stops them and drops the table. Routines therefore
 * finish their business with tableServe before they free the member.
 */
#include "simulation/staff/staff_roles.h"

#include "core/game_data.h"
#include "core/hub/main_game_sound.h"
#include "core/hub/main_single_params.h"
#include "core/main_game.h"
#include "core/rules/game_data_facility.h"
#include "engine/templates/component_type.h"
#include "engine/ui/widgets/button.h"
#include "platform/log.h"
#include "progression/quests/main_game_progression_quest.h"
#include "simulation/characters/enum_anim.h"
#include "simulation/characters/point.h"
#include "simulation/characters/staff_effects.h"
#include "simulation/dining/guests/customer_group_controller.h"
#include "simulation/dining/tables/table.h"
#include "simulation/dining/tables/table_controller.h"
#include "simulation/dining/tables/table_ui.h"
#include "simulation/game_play.h"
#include "simulation/kitchen/cook_ui.h"
#include "simulation/kitchen/kitchen_controller.h"
#include "simulation/staff/chat_bubble.h"

namespace ct {

REGISTER_COMPONENT(Worker, Staff)
REGISTER_COMPONENT(Waiter, Worker)
REGISTER_COMPONENT(Cashier, Worker)
REGISTER_COMPONENT(Cheff, Worker)
REGISTER_COMPONENT(Assembler, Worker)
REGISTER_COMPONENT(Welcome, Staff)

namespace {

// The bonus divides the time instead of being subtracted: 10 seconds at 0.25 faster take 8, at 1
// they take 5. `faster` must stay above -1.
Wait Working(int32_t baseSeconds, float faster)
{
    return Seconds(static_cast<float>(baseSeconds) / (1 + faster));
}

} // namespace

void Worker::OnUpdate()
{
    if (Status == StaffStatus::Free)
        FindTask();
    Staff::OnUpdate();
}

void Worker::ProcessRequest(Ref<Point> point)
{
    // Settled before the walk starts, as a null point means going back to the work place. The base
    // class still gets the point as it was passed, null included.
    PointDes = point ? point : WorkPlace;
    Staff::ProcessRequest(point);
    GoTo(PointDes, EnumAnim::Walk, [this](Ref<Point> reached) { CallbackAction(reached); });
}

void Worker::SetStaffFree(Arrival action)
{
    // Stopped before the table is dropped, since a routine resuming later would use tableServe
    // without checking it.
    work.Stop();
    tableServe = nullptr;
    Staff::SetStaffFree(std::move(action));
}

// Needs tableServe to be set; the callers' CallbackAction checks that before starting a routine.
void Worker::Attend(EnumAnim anim)
{
    Perform(anim, tableServe->GetNode());
    tableServe->DeActiveUI();
}

void Worker::LeaveTable()
{
    // A table that now names another member must not be released on this one's account, so in that
    // case only this member is freed.
    if (tableServe && tableServe->StaffServe() == this)
        tableServe->ReleaseStaff();
    else
        SetStaffFree();
}

void Waiter::FindTask()
{
    GamePlay::Tables().FindRequestTask(this);
}

void Waiter::SetStaffFree(Arrival action)
{
    // Has to come before the base call, which clears tableServe; afterwards the effect could no
    // longer be reached and would stay on.
    ShowCleaning(false);
    Worker::SetStaffFree(std::move(action));
}

void Waiter::CallbackAction(Ref<Point>)
{
    // The status is read on arrival because it may have changed during the walk. In any other
    // state there is nothing to do here and the table is left.
    if (tableServe && tableServe->Status == TABLE_STATUS::DIRTY)
        work = StartRoutine(CoroutineCleanTable());
    else if (tableServe && tableServe->Status == TABLE_STATUS::SITTING)
        work = StartRoutine(CoroutineTakeOrder());
    else
        LeaveTable();
}

void Waiter::ShowCleaning(bool show)
{
    // Acts only on a change, so the repeated switch-off from SetStaffFree after a finished
    // cleaning does nothing.
    if (std::exchange(isCleaning, show) != show && tableServe && tableServe->TableUI)
        tableServe->TableUI->EffectClean(show);
}

Routine Waiter::CoroutineCleanTable()
{
    Attend(EnumAnim::CleanUp);
    ShowCleaning(true);
    co_await Working(MainGame::SingleParams().StaffCleanTakeSeconds(), SweepingFaster());
    ShowCleaning(false);
    // The table must change first, as SetStaffFree forgets which one it was.
    tableServe->ChangeStatus(TABLE_STATUS::EMPTY);
    SetStaffFree();
}

Routine Waiter::CoroutineTakeOrder()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_take_oder, GetNode());
    Attend(EnumAnim::Oder);
    // Fetched before the wait and handed to the table after it, so the order is fixed when the
    // waiter starts writing.
    const int32_t orderID = GamePlay::Customers().ProcessOrderWithCustomerGroupID(tableServe->CustomerID());
    co_await Working(MainGame::SingleParams().StaffOrderTakeSeconds(),
        GameData::Facility().GetPropertiesPercent(FACILITY_PROPERTIES::ORDER_SPEED));
    GamePlay::Customers().DisableBubbleOrder(tableServe->CustomerID());
    // Only a refused order is wound up here; after an accepted one this routine does not free the
    // waiter itself.
    if (!tableServe->ProcessOrder(orderID))
        LeaveTable();
}

void Cashier::OnUpdate()
{
    if (Status == StaffStatus::Lazy)
        lazyLesson.Update(ChatBubble->BtnLazy);
    Worker::OnUpdate();
}

void Cashier::FindTask()
{
    GamePlay::Tables().FindRequestTask(this);
}

void Cashier::CallbackAction(Ref<Point>)
{
    if (tableServe && tableServe->Status == TABLE_STATUS::BILLING)
        work = StartRoutine(CoroutineCheckOut());
    else
        LeaveTable();
}

Routine Cashier::CoroutineCheckOut()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_take_oder, GetNode());
    Attend(EnumAnim::Cashier);
    // Both bonuses are added before dividing: 0.2 from the cashier and 0.3 from the facilities
    // turn 6 seconds into 4.
    co_await Working(MainGame::SingleParams().StaffCashierTakeSeconds(),
        CashierFaster() + GameData::Facility().GetPropertiesPercent(FACILITY_PROPERTIES::BILL_SPEED));
    tableServe->ChangeStatus(TABLE_STATUS::CHARGED);
    // DozeIfLazy looks at Status on arrival, not now, so a cashier who is no longer Lazy by then
    // doesn't slump.
    SetStaffFree([this](Ref<Point>) { DozeIfLazy(); });
    ++CashierCheckingOut;
}

void Cashier::AddOnClickCashierLazy()
{
    if (ChatBubble->BtnLazy)
        ChatBubble->BtnLazy->OnClick.Add(this, [this] { OnclickMe(); });
    else
        Log::Error("[Cashier] AddOnClickCashierLazy not reference from this.ChatBubble.BtnLazy");
}

void Cashier::DozeIfLazy()
{
    if (Status != StaffStatus::Lazy)
        return;
    Perform(EnumAnim::Tired);
    lazyLesson.Request();
}

void Cheff::FindTask()
{
    GamePlay::Kitchens().FindRequestTask(this);
}

void Cheff::ProcessRequest(Ref<Point> point)
{
    // Mirrors the effect when the counter lies to the right of the work place. WorkPlace must be
    // set before a cook gets a request.
    if (WorkPlace->LookatTarget && WorkPlace->Position().x < WorkPlace->LookatTarget->WorldPosition().x)
        StaffSkillEffect->GetNode()->Scale.x = -1;
    // CookingFaster returns 0 from here until the cook reaches the post again.
    isCooking = false;
    Worker::ProcessRequest(point);
}

void Cheff::SetStaffFree(Arrival action)
{
    isCooking = false;
    Worker::SetStaffFree(std::move(action));
}

void Cheff::CallbackAction(Ref<Point> point)
{
    if (point != WorkPlace)
        return;
    // A pizza cook looks busy, but the oven sets the pace.
    isCooking = CooksFood();
    const Ref<Node> counter = WorkPlace->LookatTarget;
    // A counter lower on the screen axis than the cook, say y 1 against 2, gives Cook; a higher or
    // missing one gives a food cook Cook_Back. Pizza cooks get Cook either way.
    const bool standsBehindCounter = counter && counter->WorldPosition().y < WorkPlace->Position().y;
    Perform(isCooking && !standsBehindCounter ? EnumAnim::Cook_Back : EnumAnim::Cook, counter);
}

void Assembler::FindTask()
{
    GamePlay::Kitchens().FindRequestTask(this);
}

bool Assembler::IsOnWashTask() const
{
    // Washing has no flag of its own: being Busy without a table is what tells it from carrying
    // plates.
    return Status == StaffStatus::Busy && !tableServe && CanServe(SERVES_TYPE::WashDishes);
}

void Assembler::CallbackAction(Ref<Point> point)
{
    // A carrying trip has two legs. Reaching any point but the table's ends the first, at the
    // plate; reaching the table's ends the second.
    if (tableServe && point != tableServe->Point)
        PickUpPlate(point);
    else if (tableServe)
        ServePlate();
    else if (point == WorkPlace && IsOnWashTask() && GamePlay::Kitchens().IsDirty())
        work = StartRoutine(CoroutineWashDishes());
    else
        SetStaffFree();
}

void Assembler::PickUpPlate(Ref<Point> point)
{
    // Calls Staff directly because Worker's version would read the null point as an order to walk
    // to the work place.
    Staff::ProcessRequest(nullptr);
    GoTo(tableServe->Point, EnumAnim::CarryFood, [this](Ref<Point> reached) { CallbackAction(reached); });
    if (const Ref<CookUI> plate = GamePlay::Kitchens().FindCookedUIFromPoint(point)) {
        plate->ReleaseCookUI();
        plate->DeActiveUI();
    }
}

void Assembler::ServePlate()
{
    // Dishes and quest progress count only if the table still waits for them; the member is freed
    // in both cases.
    if (tableServe->Status == TABLE_STATUS::DISH_UP) {
        tableServe->Dishup(dishupPizza);
        MainGame::ProgressionQuest().AddProgressionQuestCounter(
            dishupPizza ? PROGRESS_QUEST_CODE::SERVE_PIZZA : PROGRESS_QUEST_CODE::SERVE_DISHES, 1);
    }
    SetStaffFree();
}

Routine Assembler::CoroutineWashDishes()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_cash_collected, GetNode());
    Perform(EnumAnim::DishWashing_Back, WorkPlace->LookatTarget);
    GamePlay::Kitchens().ActionDishWashing(StaffName);
    // WashSeconds already receives the bonus, so the plain wait is used; Working would apply it a
    // second time.
    co_await Seconds(GamePlay::Kitchens().WashSeconds(WashsingFaster()));
    SetStaffFree();
}

} // namespace ct
