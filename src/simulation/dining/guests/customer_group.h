#pragma once

#include "data/enums/restaurant.h"
#include "data/enums/simulation.h"
#include "engine/scene/routine.h"

#include <string>
#include <vector>

namespace ct {

class Customer;
class Table;

/// Guests who came together: they wait, book a table, order, eat and leave as one.
class CustomerGroup : public Object {
public:
    explicit CustomerGroup(std::vector<Ref<Customer>> customers);

    const std::vector<Ref<Customer>> Customers;

    CUSTOMER_STATUS Status() const { return status; }
    const std::string& GroupID() const { return groupID; }
    bool Match(std::string_view id) const { return groupID == id; }
    int32_t GetTotalCustomers() const { return static_cast<int32_t>(Customers.size()); }

    /// Sets the guests off one after another.
    Routine CoroutineCalculatePoint();
    void UpdateStateMachine();
    void ChangeStatus(CUSTOMER_STATUS newStatus);
    void BookingTable(std::string bookedTableID, IN_VIEW room);
    /// The new order's id; 0 unless the group is waiting to order.
    int32_t Order();

    void SetActionRemove(std::function<void(CustomerGroup&)> action) { actionRemove = std::move(action); }
    void RemoveCustomer();

private:
    void StepSpawn();
    void StepGotoRestaurant();
    void StepWaiting();
    void StepBooking();
    void StepSitting();
    void StepOrdering();
    void StepOrdered();
    void StepEating();
    void StepLeaving();
    void StepRemove();

    void ResetPatience(float queueTimes);
    bool HasRunOutOfPatience();
    void WalkOut();
    bool FindTableAndBooking();
    Ref<Table> BookedTable() const;
    void CalculateTimeEating();

    CUSTOMER_STATUS status = CUSTOMER_STATUS::SPAWN;
    std::string groupID;
    std::string tableID;
    IN_VIEW fromRoom = IN_VIEW::Unknown;
    int32_t orderID = 0;
    std::function<void(CustomerGroup&)> actionRemove;
    float timeWaitingCounter = 0;
    /// When this much patience is left, it shows.
    float boredAt = 0;
    float timeEating = 0;
    float triggerCustomerStoriesTimestamp = 0;
};

} // namespace ct
