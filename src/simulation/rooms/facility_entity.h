#pragma once

#include "data/enums/restaurant.h"
#include "engine/scene/node.h"

#include <memory>

namespace ct {

class ParentFacilityGroup;
class Point;
class TableUI;
struct FacilityPlacement;
struct FacilitySlot;

/// One owned slot as it shows in the scene: the nodes made from its model's template.
class FacilityEntity : public Object {
public:
    explicit FacilityEntity(const FacilityPlacement& placement);

    IN_VIEW View;
    FACILITY_TYPE Type;
    std::string Name;
    int32_t Level = 0;
    int32_t SlotIndex;
    std::vector<Ref<Node>> ActiveObjList;
    /// A new model, hidden until the table that it is meant for is free.
    std::vector<Ref<Node>> ObjNewList;
    /// Zero until a model has been applied.
    Vec2 FacilityPosition;

    void LoadUI(Ref<ParentFacilityGroup> parentGroup, bool playEffect);
    bool IsInitialized() const;
    /// Swaps the waiting model in; false when none waits.
    bool ActiveNewEntity();

    void DestroyActiveObjList();
    void DestroyObjNewList();
    void ResetFacility() { ActiveObjList.clear(); }

    std::vector<Ref<Point>> GetPointActiveObjList() const;
    std::vector<Ref<TableUI>> GetTableUIActiveObjList() const;

    bool IsTable() const;
    /// Walls and floors show even in a room that is still closed.
    bool IsShell() const;

private:
    bool IsLoadUIFloor(const ParentFacilityGroup& parentGroup, bool playEffect);
    std::string FindTemplate(std::string_view itemName) const;
    void PrepareCopy(Node& copy, bool isFirst, bool playEffect) const;
    bool IsTableBusy() const;
    void ApplyObjNewList();

    std::string curName;
};

/// The entities that a room's controller owns, one a slot.
class FacilityEntities {
public:
    Ref<FacilityEntity> Find(FACILITY_TYPE type, int32_t slotIndex) const;
    /// The slot's entity, made if there is none, with the model's name brought up to date.
    Ref<FacilityEntity> Obtain(const FacilityPlacement& placement);
    Ref<FacilityEntity> Obtain(const FacilitySlot& slot);
    /// Takes what they show with them.
    void Clear();

private:
    std::vector<std::unique_ptr<FacilityEntity>> entities;
};

} // namespace ct
