/*
 * Looks tables up by scanning one list, either for the first match or for a random one, and passes
 * bookings and status changes on to the table that was found. A second list holds the tables that
 * are asking for staff: they are added and removed through the two request methods, and a member
 * of staff is matched against that list by distance. The rules about whether a table can be booked
 * or is empty stay in the table itself.
 */
#include "simulation/dining/tables/table_controller.h"

#include "simulation/characters/point.h"
#include "simulation/dining/dice.h"
#include "simulation/dining/tables/table.h"
#include "simulation/rooms/facility_entity.h"
#include "simulation/staff/staff.h"

#include <algorithm>

namespace ct {

/// Groups of up to this many come even to a restaurant with smaller tables.
static constexpr int32_t kUsualLargestGroup = 4;

// Goes in the order in which tables were added, and skips null entries, so the condition can take
// a plain reference.
static Ref<Table> FirstThat(const std::vector<Ref<Table>>& tables, auto matches)
{
    for (const Ref<Table>& table : tables) {
        if (table && matches(*table))
            return table;
    }
    return nullptr;
}

// Gathers the matches before rolling, so that a table's place in the list gives it no advantage.
// With no match it answers null and the dice are not asked at all.
static Ref<Table> AnyThat(const std::vector<Ref<Table>>& tables, auto matches)
{
    std::vector<Ref<Table>> candidates;
    for (const Ref<Table>& table : tables) {
        if (table && matches(*table))
            candidates.push_back(table);
    }
    return candidates.empty() ? nullptr : RollOneOf(candidates);
}

Ref<Table> TableController::FindTable(std::string_view tableID) const
{
    return FirstThat(Tables, [&](const Table& table) { return table.Match(tableID); });
}

Ref<Table> TableController::GetTable(FACILITY_TYPE type, int32_t slotIndex) const
{
    return FirstThat(Tables, [&](const Table& table) { return table.Type == type && table.SlotIndex == slotIndex; });
}

Ref<Table> TableController::ChangeTableStatus(std::string_view tableID, TABLE_STATUS status) const
{
    const Ref<Table> table = FindTable(tableID);
    if (table)
        table->ChangeStatus(status);
    return table;
}

void TableController::DeActiveUI(std::string_view tableID) const
{
    if (const Ref<Table> table = FindTable(tableID))
        table->DeActiveUI();
}

bool TableController::IsTableAvailableForGroup(int32_t guests) const
{
    return FirstThat(
        Tables, [&](const Table& table) { return table.IsReadyAndEmpty() && table.NumberOfSeats >= guests; });
}

Ref<Table> TableController::FindTableAndBooking(const std::string& groupID, int32_t guests) const
{
    const Ref<Table> booked = AnyThat(Tables, [&](Table& table) { return table.CanBooking(guests); });
    // The search merely asks whether a booking is possible; the chosen table alone is booked.
    if (booked)
        booked->Booking(groupID);
    return booked;
}

// A randomly picked empty table sets the range by its own seats. With none empty the range is
// wide: furnished tables of 2 and 6 seats give 1 to 6, while a single table of 2 still gives 1 to
// 4.
RangeCustomer TableController::CheckTableEmptyToGenerateCustomer() const
{
    if (const Ref<Table> empty = AnyThat(Tables, [](const Table& table) { return table.IsReadyAndEmpty(); }))
        return {empty->MinOfSeats, empty->NumberOfSeats};

    int32_t largest = kUsualLargestGroup;
    for (const Ref<Table>& table : Tables) {
        // A table stays in the list without furniture, so its seats count only once its facility
        // is initialized.
        if (table && table->Facility && table->Facility->IsInitialized())
            largest = std::max(largest, table->NumberOfSeats);
    }
    return {1, largest};
}

std::string TableController::FindAvailableTableNameForWaitingBoard() const
{
    const Ref<Table> empty = FirstThat(Tables, [](const Table& table) { return table.IsReadyAndEmpty(); });
    return empty ? ToString(empty->DiningArea) : "Banner_Welcome";
}

void TableController::RegisterRequestFindStaff(Ref<Table> table)
{
    // A table may ask repeatedly; it is still listed once.
    if (std::ranges::find(requestStaffFromTableList, table) == requestStaffFromTableList.end())
        requestStaffFromTableList.push_back(table);
}

void TableController::RemoveRequestFindStaff(Ref<Table> table)
{
    std::erase(requestStaffFromTableList, table);
}

void TableController::FindRequestTask(Ref<Staff> staff)
{
    Ref<Table> nearest;
    float shortest = 0;
    for (const Ref<Table>& table : requestStaffFromTableList) {
        // Without a point there is no distance to measure, so such a table keeps waiting in the
        // list.
        if (!table || !table->Point || !staff->CanServe(table->GetServeType(), table->InView))
            continue;
        const float distance = (table->Point->Position() - staff->GetNode()->WorldPosition()).Length();
        // The first candidate is taken whatever its distance, since the initial 0 is no real
        // measurement. On a tie the table that asked earlier wins.
        if (!nearest || distance < shortest) {
            nearest = table;
            shortest = distance;
        }
    }
    // Assigned after the loop, so that a change to the request list made on the way cannot upset
    // the iteration. This method does not take the request off the list itself.
    if (nearest)
        nearest->AssignTableToStaff(staff);
}

} // namespace ct
