#pragma once

#include "data/enums/restaurant.h"
#include "data/enums/simulation.h"
#include "engine/base/object.h"

#include <string>
#include <string_view>
#include <vector>

namespace ct {

class Staff;
class Table;

/// Both ends included.
struct RangeCustomer {
    int32_t MinOfCustomers = 0;
    int32_t MaxOfCustomers = 0;
};

/// The restaurant's tables: finds one for a group, and the nearest one in need for a member of staff.
class TableController : public Object {
public:
    std::vector<Ref<Table>> Tables;

    void AddTable(Ref<Table> table) { Tables.push_back(table); }
    Ref<Table> FindTable(std::string_view tableID) const;
    Ref<Table> GetTable(FACILITY_TYPE type, int32_t slotIndex) const;
    Ref<Table> ChangeTableStatus(std::string_view tableID, TABLE_STATUS status) const;
    void DeActiveUI(std::string_view tableID) const;

    /// Does not look at the smallest group that a table takes.
    bool IsTableAvailableForGroup(int32_t guests) const;
    Ref<Table> FindTableAndBooking(const std::string& groupID, int32_t guests) const;
    RangeCustomer CheckTableEmptyToGenerateCustomer() const;
    /// A text key.
    std::string FindAvailableTableNameForWaitingBoard() const;

    void RegisterRequestFindStaff(Ref<Table> table);
    void RemoveRequestFindStaff(Ref<Table> table);
    void FindRequestTask(Ref<Staff> staff);

private:
    std::vector<Ref<Table>> requestStaffFromTableList;
};

} // namespace ct
