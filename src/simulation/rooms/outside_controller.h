#pragma once

#include "data/enums/simulation.h"
#include "engine/scene/component.h"
#include "simulation/rooms/facility_entity.h"

namespace ct {

class Label;
class ParentFacilitiesController;

/// Furnishes the street front, letters its signs and marks out the queue.
class OutsideController : public Component {
public:
    Ref<Label> TxtStoreName;
    Ref<Node> PoinVCam;
    std::vector<Ref<Node>> ObjWaitSpotList;
    Ref<ct::ParentFacilitiesController> ParentFacilitiesController;
    /// Stands in for the gatehouse until one is owned.
    OptionalRef<Node> ObjGateHouseTutorial;
    FIELDS(TxtStoreName, PoinVCam, ObjWaitSpotList, ParentFacilitiesController, ObjGateHouseTutorial)

    void InitOutside(bool effect);
    Ref<FacilityEntity> LoadFacility(const FacilitySlot& slot);

    void SetRefToWaitingAreaWelcome(Ref<Label> text);
    void RefreshWaitingAreaWelcome(TABLE_STATUS newStatusTable);

    void OnclickGotoHall();
    HANDLERS(OnclickGotoHall)

private:
    void OnStart() override;

    void MakeWaitingSpots();
    void Place(FacilityEntity& entity, bool effect);

    FacilityEntities outsideUIs;
    Ref<Label> txtWaitingAreaWelcome;
};

} // namespace ct
