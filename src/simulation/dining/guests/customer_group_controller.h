#pragma once

#include "data/enums/simulation.h"
#include "engine/base/object.h"

#include <memory>
#include <string_view>
#include <vector>

namespace ct {

class CustomerGroup;

/// Owns the groups of guests and steps them. The list changes only after every group has had its step.
class CustomerGroupController : public Object {
public:
    CustomerGroupController();
    ~CustomerGroupController() override;

    std::vector<std::unique_ptr<CustomerGroup>> CustomerGroups;
    /// How many groups are telling a story.
    int32_t IsActivingStoryCount = 0;

    void RegisterCustomerGroup(std::unique_ptr<CustomerGroup> group);
    void RemoveCustomerGroup(CustomerGroup& group);
    void UpdateCustomerGroups();
    void UpdateController() { UpdateCustomerGroups(); }

    bool HaveCustomerGroupWaiting() const;
    /// The id of the new order; 0 when the group is not ready to order.
    int32_t ProcessOrderWithCustomerGroupID(std::string_view id);
    void ChangeStatusCustomerGroup(std::string_view id, CUSTOMER_STATUS status);
    int32_t TotalCustomerByGroupID(std::string_view id) const;
    /// Whether all its guests have finished saying what they want.
    bool CustomerGroupOrdered(std::string_view id) const;
    void DisableBubbleOrder(std::string_view id);

private:
    CustomerGroup* Find(std::string_view id) const;

    std::vector<const CustomerGroup*> requestRemoveCustomerGroups;
    std::vector<std::unique_ptr<CustomerGroup>> requestRegisterCustomerGroups;
};

} // namespace ct
