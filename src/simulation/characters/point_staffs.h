#pragma once

#include "simulation/characters/point.h"

namespace ct {

struct PointStaff {
    std::string StaffName;
    Ref<ct::Point> Point;
    FIELDS(StaffName, Point)
};

/// Where each member of staff works. A WorkPlace point below this node that bears a member's name is listed by itself.
class PointStaffs : public Component {
public:
    std::vector<PointStaff> PointStaffList;
    /// The name of a template.
    std::string RigStaffPrefab = "Staff";
    Ref<Node> ParentStaff;
    FIELDS(PointStaffList, RigStaffPrefab, ParentStaff)

    Ref<Point> PointStaffWithName(std::string_view staffName) const;

private:
    void OnCreated() override;
};

} // namespace ct
