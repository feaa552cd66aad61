/*
 * Loads furniture models into the indoor rooms and moves the camera between them. Shortly after
 * the start, BuildRooms hands each room to InitFacilityInView, which obtains entities from
 * insideUIs and lets Place load those whose slot is open. Later a sign whose area has opened comes
 * in through CleanView, and LoadFacility places a single slot. The camera methods all read one
 * table, CameraPlaces, whether they look up a name or search for the nearest room.
 */
#include "simulation/rooms/inside_controller.h"

#include "core/game_data.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/rules/game_data_facility.h"
#include "engine/templates/component_type.h"
#include "engine/ui/screen.h"
#include "simulation/characters/point_staffs.h"
#include "simulation/dining/tables/table.h"
#include "simulation/dining/tables/table_controller.h"
#include "simulation/game_play.h"
#include "simulation/rooms/game_view_ui.h"
#include "simulation/rooms/parent_facilities.h"
#include "simulation/rooms/point_vcam.h"
#include "simulation/rooms/unlock_requirement.h"

#include <algorithm>
#include <limits>

namespace ct {

REGISTER_COMPONENT(InsideView, Component)
REGISTER_COMPONENT(HallView, InsideView)
REGISTER_COMPONENT(KitchenView, InsideView)
REGISTER_COMPONENT(VipControl, InsideView)
REGISTER_COMPONENT(InsideController, Component)

void InsideController::OnCreated()
{
    for (const Ref<InsideView>& marker : GetNode()->GetAllInChildren<InsideView>(Hidden::Include))
        viewDict[marker->MyView] = marker;
}

Routine InsideController::BuildRooms()
{
    // By then the tables and the kitchen's stations and points have registered.
    co_await Frames(3);
    for (const IN_VIEW view : {IN_VIEW::Hall, IN_VIEW::Kitchen, IN_VIEW::VIP1, IN_VIEW::VIP2, IN_VIEW::VIP3})
        InitFacilityInView(view, false, DiningArea::Unknown);
}

void InsideController::InitFacilityInView(IN_VIEW view, bool effect, DiningArea diningArea)
{
    const GameDataFacility& rules = GameData::Facility();
    for (const FacilityPlacement& placement : rules.FacilityEntityUsing(view, diningArea)) {
        const Ref<FacilityEntity> entity = insideUIs.Obtain(placement);
        // A slot is closed while the facility rules lock it or while the sign of its area has not
        // opened. The sign is asked only once the lock is off. A shell goes in either way.
        const bool isClosed
            = rules.CheckLockFromType(entity->Type, entity->SlotIndex) || !IsViewCleaned(view, entity->SlotIndex);
        // What shows already stays as it is, or it would drop into place a second time.
        if ((!isClosed || entity->IsShell()) && !entity->IsInitialized())
            Place(entity, effect && entity->ActiveObjList.empty());
    }
}

// Asks the sign but not the facility rules' lock, so the caller answers for the slot being
// unlocked. The entity comes back even when the area is closed and nothing was placed.
Ref<FacilityEntity> InsideController::LoadFacility(const FacilitySlot& slot)
{
    const Ref<FacilityEntity> entity = insideUIs.Obtain(slot);
    if (entity->IsShell() || IsViewCleaned(entity->View, entity->SlotIndex))
        Place(entity, true);
    return entity;
}

void InsideController::Place(Ref<FacilityEntity> entity, bool effect)
{
    if (!entity->IsTable()) {
        entity->LoadUI(GetParent(entity->Type, entity->SlotIndex), effect);
        return;
    }
    // A slot whose table has not registered is passed over without an error, so the first pass
    // must not run too early.
    const Ref<Table> table = GamePlay::Tables().GetTable(entity->Type, entity->SlotIndex);
    if (!table)
        return;
    if (entity->IsInitialized()) {
        // Back to the model that shows, while another was still waiting for the meal to end.
        entity->DestroyObjNewList();
        return;
    }
    entity->LoadUI(table->ParentFacilityGroup, effect);
    // LoadUI can return with the entity still uninitialized, and the table is told only of a model
    // that is there.
    if (entity->IsInitialized())
        table->InitFacility(entity);
}

// The type alone decides the room. The result is null when that room's controller is not set, as
// the private rooms allow, or when the room has no anchor for the slot.
Ref<ParentFacilityGroup> InsideController::GetParent(FACILITY_TYPE type, int32_t slotIndex) const
{
    const std::pair<IN_VIEW, Ref<ParentFacilitiesController>> rooms[] = {
        {IN_VIEW::Hall, ParentFacilitiesControllerHall},
        {IN_VIEW::Kitchen, ParentFacilitiesControllerKitchen},
        {IN_VIEW::VIP1, ParentFacilitiesControllerVip1},
        {IN_VIEW::VIP2, ParentFacilitiesControllerVip2},
        {IN_VIEW::VIP3, ParentFacilitiesControllerVip3},
    };
    const IN_VIEW view = GameData::Facility().EntityGroupInView(type);
    for (const auto& [room, anchors] : rooms) {
        if (room == view && anchors)
            return anchors->GetParent(type, slotIndex);
    }
    return nullptr;
}

// Whole rooms and their numbered areas share one list, so "Hall" and "Hall1" give the same node.
// SetVirtualCameraView searches it with ToString of the view, so those names must stay in step
// with the enum's.
std::vector<InsideController::CameraSpot> InsideController::CameraPlaces() const
{
    using enum IN_VIEW;
    return {
        {"Kitchen", Kitchen, PointVCamKitchen},
        {"Hall", Hall, PointVCamHall},
        {"Hall1", Hall, PointVCamHall},
        {"Hall2", Hall, PointVCamHall2},
        {"Hall3", Hall, PointVCamHall3},
        {"VIP1", VIP1, PointVCamVip1},
        {"VIP101", VIP1, PointVCamVip1},
        {"VIP102", VIP1, PointVCamVip102},
        {"VIP103", VIP1, PointVCamVip103},
        {"VIP2", VIP2, PointVCamVip2},
        {"VIP201", VIP2, PointVCamVip2},
        {"VIP202", VIP2, PointVCamVip202},
        {"VIP203", VIP2, PointVCamVip203},
        {"VIP3", VIP3, PointVCamVip3},
        {"VIP301", VIP3, PointVCamVip3},
        {"VIP302", VIP3, PointVCamVip302},
        {"VIP303", VIP3, PointVCamVip303},
    };
}

// Null means an unknown name or a place whose optional node is not set. Callers treat both alike
// and leave the camera where it is.
Ref<Node> InsideController::CameraPlace(std::string_view room) const
{
    for (const CameraSpot& place : CameraPlaces()) {
        if (place.Name == room)
            return place.Node;
    }
    return nullptr;
}

// A window wider than tall shows less of a room's depth, so a place may stand elsewhere there: at its child
// "Landscape".
Vec2 InsideController::CameraPosition(const Node& place)
{
    // A square window counts as wide, in step with PointVCam, where portrait needs x below y.
    if (const Vec2 screen = Screen::Size(); screen.x >= screen.y) {
        if (const Ref<Node> landscape = place.Find("Landscape"))
            return landscape->WorldPosition();
    }
    return place.WorldPosition();
}

std::pair<IN_VIEW, float> InsideController::NearestRoom(Vec2 point) const
{
    std::pair nearest{IN_VIEW::Unknown, std::numeric_limits<float>::infinity()};
    for (const CameraSpot& place : CameraPlaces()) {
        // A place without a node borrows the best distance so far and fails the strict comparison.
        // Ties keep the earlier entry: Kitchen at 6, Hall at 4 and VIP1 at 4 give Hall and 4. With
        // no nodes the answer stays Unknown and infinity.
        if (const float distance = place.Node ? Distance(point, CameraPosition(*place.Node)) : nearest.second;
            distance < nearest.second)
            nearest = {place.Room, distance};
    }
    return nearest;
}

void InsideController::SetVirtualCameraView(Ref<Node> vCamObj, IN_VIEW view)
{
    if (const Ref<Node> place = CameraPlace(ToString(view)))
        vCamObj->SetWorldPosition(CameraPosition(*place));
    // The view is stored before the callback runs, so a callback that asks GetView gets the new
    // room.
    FocusVCamToView(view);
    if (changeViewAct)
        changeViewAct();
}

// Neither moves a camera nor runs the callback. For a private room the signs get a full refresh,
// which can furnish an area that has opened since the last one.
void InsideController::FocusVCamToView(IN_VIEW view)
{
    curView = view;
    if (view != IN_VIEW::VIP1 && view != IN_VIEW::VIP2 && view != IN_VIEW::VIP3)
        return;
    for (const Ref<UnlockRequirement>& sign : GetUnlockRequirementView(view))
        sign->RefreshUI(false);
}

void InsideController::SetVirtualCameraViewRoom(std::string_view room)
{
    if (const Ref<Node> place = CameraPlace(room))
        GameViewUI::Instance->PointVCam->GetNode()->SetWorldPosition(CameraPosition(*place));
}

void InsideController::RefreshUIRoom()
{
    for (const Ref<UnlockRequirement>& sign : UnlockRequirements)
        sign->RefreshUI(false);
}

std::vector<Ref<UnlockRequirement>> InsideController::GetUnlockRequirementView(IN_VIEW view) const
{
    // Works on a copy, so erasing leaves the controller's own list whole.
    std::vector<Ref<UnlockRequirement>> signs = UnlockRequirements;
    std::erase_if(signs, [&](const auto& sign) { return sign->View != view; });
    return signs;
}

bool InsideController::IsMatchUnlockRequirements(IN_VIEW view, int32_t slotIndex) const
{
    return std::ranges::any_of(
        UnlockRequirements, [&](const auto& sign) { return sign->IsMatchUnlockRequirement(view, slotIndex); });
}

// A sign answers true for areas other than its own, so only a matching one can hold a slot closed,
// and a slot without a sign counts as cleaned. Asking may also make the sign store that its area
// has opened.
bool InsideController::IsViewCleaned(IN_VIEW view, int32_t slotIndex) const
{
    return std::ranges::all_of(
        UnlockRequirements, [&](const auto& sign) { return sign->IsViewCleaned(view, slotIndex); });
}

void InsideController::OnclickGotoOutside()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    GameViewUI::Instance->SetView(IN_VIEW::Outside, true);
}

} // namespace ct
