/*
 * Collects the work places below its node on creation and finds them by staff name, which is the
 * name of the point's own node.
 */
#include "simulation/characters/point_staffs.h"

#include "engine/templates/component_type.h"
#include "platform/log.h"

#include <algorithm>

namespace ct {

REGISTER_COMPONENT(PointStaffs, Component)

void PointStaffs::OnCreated()
{
    for (const Ref<Point>& point : GetNode()->GetAllInChildren<Point>()) {
        if (point->Type == POINT_TYPE::WorkPlace)
            PointStaffList.push_back({point->GetNode()->Name, point});
    }
}

Ref<Point> PointStaffs::PointStaffWithName(std::string_view staffName) const
{
    // The match is exact and the first of equal names wins. Callers must expect null.
    const auto entry = std::ranges::find(PointStaffList, staffName, &PointStaff::StaffName);
    if (entry != PointStaffList.end())
        return entry->Point;
    Log::Error("[PointStaffWithName] - Not exist point staff: {} in scene", staffName);
    return nullptr;
}

} // namespace ct
