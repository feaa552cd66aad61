#pragma once

#include "data/enums/restaurant.h"
#include "engine/scene/component.h"

namespace ct {

class Point;

/// The anchor of one facility slot.
class ParentFacilityGroup : public Component {
public:
    /// Left Unknown on a dining table, whose furniture is placed through its Table.
    FACILITY_TYPE Type = FACILITY_TYPE::Unknown;
    int32_t SlotIndex = 10101;
    /// One copy of the model goes under each. If none is given: every node below this one, or else this one.
    std::vector<Ref<Node>> ParentList;
    /// Kitchen points that come into use with the model.
    std::vector<Ref<Point>> PointNeedInitialList;
    /// Keeps the place from looking bare until a model stands there.
    OptionalRef<Node> ObjVacant;
    FIELDS(Type, SlotIndex, ParentList, PointNeedInitialList, ObjVacant)

private:
    void OnCreated() override;
};

struct ParentFacility {
    FACILITY_TYPE Type = FACILITY_TYPE::Unknown;
    std::vector<Ref<ParentFacilityGroup>> ParentGroupList;
};

/// A room's anchors, gathered from below its node.
class ParentFacilitiesController : public Component {
public:
    std::vector<ParentFacility> ParentFacilities;

    Ref<ParentFacilityGroup> GetParent(FACILITY_TYPE type, int32_t slotIndex) const;

private:
    void OnCreated() override;
};

} // namespace ct
