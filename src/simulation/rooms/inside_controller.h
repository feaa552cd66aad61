/*
 * Declares the controller for the indoor rooms together with the components that mark their nodes.
 * The scene supplies camera places, anchor controllers and signs through the fields, while the
 * furniture entities and the current view stay private. Signs and the controller call each other:
 * the controller asks them whether an area is open, and they call CleanView once it is.
 */
#pragma once

#include "engine/scene/component.h"
#include "simulation/rooms/facility_entity.h"

#include <functional>
#include <map>

namespace ct {

class ParentFacilitiesController;
class PointStaffs;
class UnlockRequirement;

/// Marks a room's node.
class InsideView : public Component {
public:
    IN_VIEW MyView = IN_VIEW::Unknown;
    FIELDS(MyView)
};
class HallView : public InsideView { };
class KitchenView : public InsideView { };
class VipControl : public InsideView { };

/// Furnishes the hall, the kitchen and the private rooms, and knows where the camera stands for each.
class InsideController : public Component {
public:
    Ref<Node> PointVCamHall;
    Ref<Node> PointVCamKitchen;
    // Any of the optional places may be missing. NearestRoom then passes over it, and a request to
    // go there leaves the camera still.
    OptionalRef<Node> PointVCamHall2, PointVCamHall3;
    OptionalRef<Node> PointVCamVip1, PointVCamVip102, PointVCamVip103;
    OptionalRef<Node> PointVCamVip2, PointVCamVip202, PointVCamVip203;
    OptionalRef<Node> PointVCamVip3, PointVCamVip302, PointVCamVip303;
    OptionalRef<PointStaffs> PointWorkPlace;
    Ref<ParentFacilitiesController> ParentFacilitiesControllerHall, ParentFacilitiesControllerKitchen;
    // Without its controller a private room has no anchors, and GetParent returns null for its
    // types.
    OptionalRef<ParentFacilitiesController> ParentFacilitiesControllerVip1, ParentFacilitiesControllerVip2,
        ParentFacilitiesControllerVip3;
    std::vector<Ref<UnlockRequirement>> UnlockRequirements;
    FIELDS(PointVCamHall, PointVCamKitchen, PointVCamHall2, PointVCamHall3, PointVCamVip1, PointVCamVip102,
        PointVCamVip103, PointVCamVip2, PointVCamVip202, PointVCamVip203, PointVCamVip3, PointVCamVip302,
        PointVCamVip303, PointWorkPlace, ParentFacilitiesControllerHall, ParentFacilitiesControllerKitchen,
        ParentFacilitiesControllerVip1, ParentFacilitiesControllerVip2, ParentFacilitiesControllerVip3,
        UnlockRequirements)

    IN_VIEW GetView() const { return curView; }
    // Holds a single callback, so a second call replaces the first. It runs from
    // SetVirtualCameraView, not from FocusVCamToView.
    void CallbackWhenChangeView(std::function<void()> callback) { changeViewAct = std::move(callback); }
    void SetVirtualCameraView(Ref<Node> vCamObj, IN_VIEW view);
    void FocusVCamToView(IN_VIEW view);
    /// `room` is such as "Kitchen", "Hall2" or "VIP103".
    void SetVirtualCameraViewRoom(std::string_view room);
    /// The room whose camera place is nearest to that point of the world, and how far away that place is.
    std::pair<IN_VIEW, float> NearestRoom(Vec2 point) const;

    void RefreshUIRoom();
    std::vector<Ref<UnlockRequirement>> GetUnlockRequirementView(IN_VIEW view) const;
    bool IsMatchUnlockRequirements(IN_VIEW view, int32_t slotIndex) const;
    bool IsViewCleaned(IN_VIEW view, int32_t slotIndex) const;

    // Fills an area that has just opened, with the effect on. Calling it again is harmless to
    // models already initialized, since those are skipped.
    void CleanView(IN_VIEW view, DiningArea diningArea) { InitFacilityInView(view, true, diningArea); }
    void InitFacilityInView(IN_VIEW view, bool effect, DiningArea diningArea);
    Ref<FacilityEntity> LoadFacility(const FacilitySlot& slot);
    Ref<ParentFacilityGroup> GetParent(FACILITY_TYPE type, int32_t slotIndex) const;

    void OnclickGotoOutside();
    HANDLERS(OnclickGotoOutside)

private:
    void OnCreated() override;
    void OnStart() override { StartRoutine(BuildRooms()); }

    Routine BuildRooms();
    void Place(Ref<FacilityEntity> entity, bool effect);
    struct CameraSpot {
        std::string_view Name;
        IN_VIEW Room;
        // The type needs its ct:: because the member of the same name hides it inside this struct.
        Ref<ct::Node> Node;
    };
    std::vector<CameraSpot> CameraPlaces() const;
    Ref<Node> CameraPlace(std::string_view room) const;
    static Vec2 CameraPosition(const Node& place);

    // Shared by the whole-room pass and LoadFacility, so both work from the same store of entities
    // for a slot.
    FacilityEntities insideUIs;
    std::map<IN_VIEW, Ref<InsideView>> viewDict;
    // Counts as the hall until the first change of view.
    IN_VIEW curView = IN_VIEW::Hall;
    std::function<void()> changeViewAct;
};

} // namespace ct
