/*
 * Runs a party of guests through its visit as a state machine: each UpdateStateMachine call runs
 * the one step for the current status, and that step may move the status on. Tables, orders and
 * the kitchen are reached through the ids kept here, tableID from booking and orderID from
 * ordering. One patience counter serves the queue, the ordering and the wait for food, and running
 * out at any of them ends in WalkOut. EATING and the end of BILLING come from outside through
 * ChangeStatus, as no step here sets them.
 */
#include "simulation/dining/guests/customer_group.h"

#include "core/game_data.h"
#include "core/hub/main_single_params.h"
#include "core/main_game.h"
#include "core/rules/game_data_facility.h"
#include "core/rules/game_data_tier.h"
#include "engine/scene/time.h"
#include "platform/log.h"
#include "progression/tutorial/tutorial_manager.h"
#include "simulation/characters/point.h"
#include "simulation/dining/dice.h"
#include "simulation/dining/first_quests.h"
#include "simulation/dining/guests/customer.h"
#include "simulation/dining/guests/customer_group_controller.h"
#include "simulation/dining/guests/customer_stories.h"
#include "simulation/dining/orders/order_controller.h"
#include "simulation/dining/tables/table.h"
#include "simulation/dining/tables/table_controller.h"
#include "simulation/game_play.h"
#include "simulation/kitchen/kitchen_controller.h"

#include <algorithm>

namespace ct {

/// In queue times: at the table, and in the queue during the tutorial.
static constexpr float kLongPatience = 3;
// Share of the full patience still left when the bored mood appears.
static constexpr float kBoredShareOfPatience = 0.25f;
static constexpr float kFirstMealSeconds = 5;

// Needs at least one guest: at(0) throws on an empty list, and the later front() and back() calls
// rely on it. Customers is declared before groupID, so it is already filled when the id is read
// from it.
CustomerGroup::CustomerGroup(std::vector<Ref<Customer>> customers)
    : Customers(std::move(customers))
    , groupID(Customers.at(0)->CustomerID())
{
}

// The group cannot end while it is in SPAWN, so it outlives this.
Routine CustomerGroup::CoroutineCalculatePoint()
{
    // Every guest checked costs a frame, so a pass over three guests takes three frames. One guest
    // who is not ready makes the whole pass run again.
    for (bool allReady = false; !allReady;) {
        allReady = true;
        for (const Ref<Customer>& customer : Customers) {
            allReady = allReady && customer->IsReady();
            co_await NextFrame();
        }
    }
    // Guests are flagged 0.1 to 0.4 seconds apart so that they don't move as a block. StepSpawn
    // acts on the flags, and only during SPAWN, so the frame after each flag gives it a chance to
    // serve the last guest before the status changes.
    for (const Ref<Customer>& customer : Customers) {
        co_await Seconds(Roll(0.1f, 0.4f));
        customer->RequestCalculatePointInview = true;
        co_await NextFrame();
    }
    ChangeStatus(CUSTOMER_STATUS::GOTO_RESTAURANT);
}

void CustomerGroup::UpdateStateMachine()
{
    // BILLING has no step and falls to the default, so the group sits still until somebody calls
    // ChangeStatus.
    switch (status) {
    case CUSTOMER_STATUS::SPAWN: return StepSpawn();
    case CUSTOMER_STATUS::GOTO_RESTAURANT: return StepGotoRestaurant();
    case CUSTOMER_STATUS::WAITING: return StepWaiting();
    case CUSTOMER_STATUS::BOOKING: return StepBooking();
    case CUSTOMER_STATUS::SITTING: return StepSitting();
    case CUSTOMER_STATUS::ORDERING: return StepOrdering();
    case CUSTOMER_STATUS::ORDERED: return StepOrdered();
    case CUSTOMER_STATUS::EATING: return StepEating();
    case CUSTOMER_STATUS::LEAVING: return StepLeaving();
    case CUSTOMER_STATUS::REMOVE: return StepRemove();
    default: return;
    }
}

// Holds what must happen once on entering a status, whoever asks for the change. It doesn't check
// that the move makes sense from the current status.
void CustomerGroup::ChangeStatus(CUSTOMER_STATUS newStatus)
{
    status = newStatus;
    if (status == CUSTOMER_STATUS::WAITING) {
        for (const Ref<Customer>& customer : Customers)
            customer->Status = CUSTOMER_STATUS::WAITING;
    } else if (status == CUSTOMER_STATUS::ORDERED) {
        // The first story comes after a third of the usual delay, cut to whole seconds: a delay of
        // 20 gives 6. StepOrdered uses the full delay from then on.
        const int32_t firstStoryDelay = MainGame::SingleParams().CustomerStoriesTriggerDelaySeconds() / 3;
        triggerCustomerStoriesTimestamp = static_cast<float>(firstStoryDelay);
    } else if (status == CUSTOMER_STATUS::EATING) {
        for (const Ref<Customer>& customer : Customers)
            customer->SetRigAnimate(EnumAnim::Eating);
        Customers.front()->ShowMood(Mood::love);
    }
}

void CustomerGroup::StepSpawn()
{
    // The counter starts at 0, so the first step fills it. Nothing drains it before WAITING, so
    // the walk to the restaurant costs no patience.
    if (timeWaitingCounter <= 0)
        ResetPatience(MainGame::Tutorial().IsCompleteMainTutorial() ? 1 : kLongPatience);
    for (const Ref<Customer>& customer : Customers) {
        if (customer->RequestCalculatePointInview)
            customer->CalculatePointInView();
    }
}

void CustomerGroup::StepGotoRestaurant()
{
    // With a free table and nobody queueing, the group skips the queue places and may book on its
    // next step. The status changes at once, so a group stepped later in the same update already
    // sees this one waiting.
    if (!GamePlay::Customers().HaveCustomerGroupWaiting()
        && GamePlay::Tables().IsTableAvailableForGroup(GetTotalCustomers()))
        return ChangeStatus(CUSTOMER_STATUS::WAITING);

    bool allWait = true;
    for (const Ref<Customer>& customer : Customers) {
        customer->RecheckSittingWaiting();
        allWait = allWait && customer->Status == CUSTOMER_STATUS::WAITING;
    }
    if (allWait)
        ChangeStatus(CUSTOMER_STATUS::WAITING);
}

void CustomerGroup::StepWaiting()
{
    for (const Ref<Customer>& customer : Customers)
        customer->RecheckSittingWaiting();
    // Patience is checked before booking, so a group whose time is up leaves even if a table has
    // just come free.
    if (HasRunOutOfPatience())
        return WalkOut();
    if (!FindTableAndBooking())
        return;

    const Ref<Table> table = BookedTable();
    bool allHaveChairs = true;
    // The call stands left of && so that each guest is sent to a chair even after another has
    // failed. If one fails, the group stays in WAITING with its table kept and tries again next
    // step.
    for (const Ref<Customer>& customer : Customers)
        allHaveChairs = customer->CalculatePointLinkView(table->InView, table->FindChairFree()) && allHaveChairs;
    if (allHaveChairs)
        ChangeStatus(CUSTOMER_STATUS::BOOKING);
}

void CustomerGroup::StepBooking()
{
    for (const Ref<Customer>& customer : Customers) {
        // A guest who has lost its target sends the group back to WAITING. tableID is still set,
        // so chairs are sought again at the same table.
        if (!customer->PointTarget)
            return ChangeStatus(CUSTOMER_STATUS::WAITING);
        if (customer->Status != CUSTOMER_STATUS::SITTING)
            return;
    }
    ChangeStatus(CUSTOMER_STATUS::SITTING);
}

// Passes through in a single step. A table must be booked by now, because CalculateTimeEating
// reads its type without a check.
void CustomerGroup::StepSitting()
{
    GamePlay::Tables().ChangeTableStatus(tableID, TABLE_STATUS::SITTING);
    CalculateTimeEating();
    ChangeStatus(CUSTOMER_STATUS::ORDERING);
    ResetPatience(kLongPatience);
}

void CustomerGroup::StepOrdering()
{
    if (HasRunOutOfPatience())
        WalkOut();
}

void CustomerGroup::StepOrdered()
{
    triggerCustomerStoriesTimestamp -= Time::Delta();
    if (triggerCustomerStoriesTimestamp <= 0) {
        TellCustomerStory(Customers);
        triggerCustomerStoriesTimestamp
            = static_cast<float>(MainGame::SingleParams().CustomerStoriesTriggerDelaySeconds());
    }

    // Nobody leaves once their food is on the stove.
    const Ref<ct::Order> order = GamePlay::Orders().GetOrder(orderID);
    // While the order is cooking, the first test settles it and HasRunOutOfPatience isn't called,
    // so the counter stands still as well.
    if ((order && order->MatchStatus(ORDER_STATUS::COOKING)) || !HasRunOutOfPatience())
        return;
    // The order is withdrawn from both kitchen and order list before the guests go, so that no
    // dish is made for an empty table.
    GamePlay::Kitchens().RemoveOrder(orderID);
    GamePlay::Orders().RemoveOrder(orderID);
    WalkOut();
}

void CustomerGroup::StepEating()
{
    timeEating -= Time::Delta();
    if (timeEating > 0)
        return;
    GamePlay::Tables().ChangeTableStatus(tableID, TABLE_STATUS::BILLING);
    ChangeStatus(CUSTOMER_STATUS::BILLING);
    for (const Ref<Customer>& customer : Customers) {
        customer->WarpToTarget();
        customer->SetRigAnimate(EnumAnim::Sitting);
    }
    Customers.back()->ShowMood(Mood::happy);
}

void CustomerGroup::StepLeaving()
{
    for (const Ref<Customer>& customer : Customers)
        customer->CustomerLeaving();
    ChangeStatus(CUSTOMER_STATUS::REMOVE);
}

void CustomerGroup::StepRemove()
{
    // The null point lets each guest find its own way out. RemoveCustomer only reports the group;
    // the controller drops it after the update, so this step may finish normally.
    for (const Ref<Customer>& customer : Customers)
        customer->CalculatePointLinkView(IN_VIEW::Outside, nullptr);
    RemoveCustomer();
}

void CustomerGroup::RemoveCustomer()
{
    if (actionRemove)
        actionRemove(*this);
}

// With a queue time of 40 and a factor of 3, the counter starts at 120 and boredAt is 30.
void CustomerGroup::ResetPatience(float queueTimes)
{
    timeWaitingCounter = GameData::Tier().CustomerQueueTime() * queueTimes;
    boredAt = timeWaitingCounter * kBoredShareOfPatience;
}

bool CustomerGroup::HasRunOutOfPatience()
{
    // Time runs in WAITING regardless; in other statuses it runs only while the facility rule
    // allows it.
    if (status == CUSTOMER_STATUS::WAITING || GameData::Facility().IsActiveCustomerWaitingCounter()) {
        const float before = std::exchange(timeWaitingCounter, timeWaitingCounter - Time::Delta());
        // Comparing the values before and after the subtraction catches the one step that crosses
        // the mark, so the mood shows once per refill and not on each later step.
        if (before > boredAt && timeWaitingCounter <= boredAt)
            Customers.front()->ShowMood(Mood::bored);
    }
    return timeWaitingCounter <= 0;
}

void CustomerGroup::WalkOut()
{
    // A group still in the queue usually has no table, and then only the mood and status change.
    if (const Ref<Table> table = BookedTable())
        table->WalkOut();
    Customers.front()->ShowMood(Mood::angry);
    ChangeStatus(CUSTOMER_STATUS::LEAVING);
}

bool CustomerGroup::FindTableAndBooking()
{
    // A table already held counts as success, which lets StepWaiting retry the chairs without
    // booking twice. Until the main tutorial is complete the group books nothing itself and needs
    // BookingTable to be called.
    if (!tableID.empty())
        return true;
    if (!MainGame::Tutorial().IsCompleteMainTutorial())
        return false;
    const Ref<Table> table = GamePlay::Tables().FindTableAndBooking(groupID, GetTotalCustomers());
    if (table)
        BookingTable(table->TableID, table->InView);
    return table;
}

void CustomerGroup::BookingTable(std::string bookedTableID, IN_VIEW room)
{
    tableID = std::move(bookedTableID);
    fromRoom = room;
}

Ref<Table> CustomerGroup::BookedTable() const
{
    return tableID.empty() ? nullptr : GamePlay::Tables().FindTable(tableID);
}

void CustomerGroup::CalculateTimeEating()
{
    // A speed of 0.5 turns 60 seconds into 60 / 1.5 = 40. An unclaimed cat reward halves that to
    // 20, and if no table has been served yet the fixed 5 seconds replace it, so that test must
    // come last.
    const float speed
        = GameData::Facility().GetPropertiesPercent(FACILITY_PROPERTIES::DINING_SPEED, ToString(BookedTable()->Type));
    timeEating = static_cast<float>(MainGame::SingleParams().CustomerDiningTakeSeconds()) / (1 + speed);
    // A new player's first meals are quick.
    if (!FirstQuests::HasClaimedCatReward())
        timeEating /= 2;
    if (!FirstQuests::HasServedTable())
        timeEating = kFirstMealSeconds;
}

int32_t CustomerGroup::Order()
{
    // The status moves on below, so a second call returns 0 and cannot place a second order.
    if (status != CUSTOMER_STATUS::ORDERING)
        return 0;
    Log::Info("[CustomerController - Order] for customer id: {}", groupID);
    orderID = GamePlay::Orders().NewOrder(tableID, Customers, fromRoom);
    ChangeStatus(CUSTOMER_STATUS::ORDERED);
    // The wait for food starts with full patience, whatever was used up before ordering.
    ResetPatience(kLongPatience);
    return orderID;
}

} // namespace ct
