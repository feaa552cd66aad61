// A member who takes a job that their role cannot finish, or a sink that is always full, stalls the restaurant.
#include "playtest/check/tables/all_tables.h"
#include "playtest/check/tables/table_set.h"

#include <algorithm>

namespace ct::check {
namespace {

// Jobs without a case of their own belong to the cook. A new job for another role needs a case
// here, or its members are reported.
STAFF_TYPE RoleFor(SERVES_TYPE job)
{
    switch (job) {
    case SERVES_TYPE::TakeOrder:
    case SERVES_TYPE::CleanTable: return STAFF_TYPE::Waiter;
    case SERVES_TYPE::WashDishes:
    case SERVES_TYPE::ServeDishes: return STAFF_TYPE::Assembler;
    case SERVES_TYPE::Cashier: return STAFF_TYPE::Cashier;
    case SERVES_TYPE::Welcome: return STAFF_TYPE::Welcome;
    default: return STAFF_TYPE::Cook;
    }
}

void CheckMember(const TableSet& tables, const StaffConfigsLibData& member)
{
    // Either lookup may find nothing. An unknown job is passed over, but an unknown role equals no
    // real one, so each known job of that member is reported.
    const auto role = FindEnum<STAFF_TYPE>(member.StaffType);
    for (const std::string& name : member.ServesType) {
        const auto job = FindEnum<SERVES_TYPE>(name);
        tables.Expect(
            !job || RoleFor(*job) == role, "{} cannot do {} as a {}", member.StaffName, name, member.StaffType);
    }
    // Only cooks and assemblers have to list the Kitchen among their views; other roles pass
    // whatever they list.
    tables.Expect((role != STAFF_TYPE::Cook && role != STAFF_TYPE::Assembler)
            || std::ranges::count(member.ServesViews, ToString(IN_VIEW::Kitchen)) > 0,
        "{} does not work in the Kitchen", member.StaffName);
    tables.Expect(member.MovingSpeed > 0, "{} cannot walk", member.StaffName);
}

void CheckSink(const TableSet& tables, const std::string& model)
{
    // Stays 0 when no row sets a limit, and then the sink is reported.
    float limit = 0;
    for (const auto* row : tables.Get<FacilityProperties>().Group_FacilityName.Find(model)) {
        const auto property = FindEnum<FACILITY_PROPERTIES>(row->Properties);
        // Only the first star counts, because a sink has to work before it is upgraded. A limit of
        // 5 that comes with star 2 does not help.
        if (property == FACILITY_PROPERTIES::DIRTY_LIMIT_INCREASE && row->Star == 1)
            limit += row->ValueFloat;
        // The speed is checked at every star, unlike the limit.
        tables.Expect(
            property != FACILITY_PROPERTIES::WASHING_SPEED || row->ValueFloat >= 0, "{} slows the washing up", model);
    }
    tables.Expect(limit >= 1, "{} holds no dirty dishes", model);
}

} // namespace

void CheckJobsAndSinks(const TableSet& tables)
{
    for (const auto* member : tables.Rows<StaffConfigs>())
        CheckMember(tables, *member);
    for (const auto* guest : tables.Rows<CustomerConfigs>())
        tables.Expect(guest->MovingSpeed > 0, "{} cannot walk", guest->CustomerName);
    for (const auto* sink : tables.Get<FacilityConfigs>().Group_FacilityType.Find(FACILITY_TYPE::KitchenSink))
        CheckSink(tables, sink->FacilityName);
}

} // namespace ct::check
