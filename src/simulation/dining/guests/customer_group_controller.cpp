/*
 * Holds the live groups and gives each one a step per update. Groups that arrive or leave go into
 * two request lists first, and UpdateCustomerGroups applies these after the loop. The remaining
 * methods look a group up by id and pass the call on, with 0, false or no effect when the id is
 * unknown.
 */
#include "simulation/dining/guests/customer_group_controller.h"

#include "engine/base/fault.h"
#include "simulation/dining/guests/customer.h"
#include "simulation/dining/guests/customer_group.h"
#include "simulation/staff/chat_bubble.h"

#include <algorithm>

namespace ct {

CustomerGroupController::CustomerGroupController() = default;
CustomerGroupController::~CustomerGroupController() = default;

void CustomerGroupController::RegisterCustomerGroup(std::unique_ptr<CustomerGroup> group)
{
    group->SetActionRemove([this](CustomerGroup& leaving) { RemoveCustomerGroup(leaving); });
    requestRegisterCustomerGroups.push_back(std::move(group));
}

void CustomerGroupController::RemoveCustomerGroup(CustomerGroup& group)
{
    // This is called from inside the group's own step, while the list is being walked. Erasing
    // here would destroy the running group and break the loop.
    requestRemoveCustomerGroups.push_back(&group);
}

void CustomerGroupController::UpdateCustomerGroups()
{
    for (const auto& group : CustomerGroups)
        Guarded(nullptr, [&] { group->UpdateStateMachine(); });

    // Newcomers join before removals are applied, so a group registered and removed in the same
    // update is erased too. A group requested twice does no harm: the second pass compares
    // pointers and finds nothing.
    std::ranges::move(requestRegisterCustomerGroups, std::back_inserter(CustomerGroups));
    requestRegisterCustomerGroups.clear();
    for (const CustomerGroup* leaving : requestRemoveCustomerGroups)
        std::erase_if(CustomerGroups, [&](const auto& group) { return group.get() == leaving; });
    requestRemoveCustomerGroups.clear();
}

CustomerGroup* CustomerGroupController::Find(std::string_view id) const
{
    const auto found = std::ranges::find_if(CustomerGroups, [&](const auto& group) { return group->Match(id); });
    return found == CustomerGroups.end() ? nullptr : found->get();
}

bool CustomerGroupController::HaveCustomerGroupWaiting() const
{
    return std::ranges::any_of(
        CustomerGroups, [](const auto& group) { return group->Status() == CUSTOMER_STATUS::WAITING; });
}

int32_t CustomerGroupController::ProcessOrderWithCustomerGroupID(std::string_view id)
{
    CustomerGroup* group = Find(id);
    return group ? group->Order() : 0;
}

void CustomerGroupController::ChangeStatusCustomerGroup(std::string_view id, CUSTOMER_STATUS status)
{
    if (CustomerGroup* group = Find(id))
        group->ChangeStatus(status);
}

int32_t CustomerGroupController::TotalCustomerByGroupID(std::string_view id) const
{
    const CustomerGroup* group = Find(id);
    return group ? group->GetTotalCustomers() : 0;
}

bool CustomerGroupController::CustomerGroupOrdered(std::string_view id) const
{
    const CustomerGroup* group = Find(id);
    // Looks only at the order bubbles, not at the group's status. A guest without a chat bubble
    // counts as finished.
    return group && std::ranges::none_of(group->Customers, [](const Ref<Customer>& customer) {
        return customer->ChatBubble && customer->ChatBubble->IsShowingBubbleOrder();
    });
}

void CustomerGroupController::DisableBubbleOrder(std::string_view id)
{
    const CustomerGroup* group = Find(id);
    if (!group)
        return;
    for (const Ref<Customer>& customer : group->Customers) {
        if (customer->ChatBubble)
            customer->ChatBubble->DisableBubbleIcon();
    }
}

} // namespace ct
