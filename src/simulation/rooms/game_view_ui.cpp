/*
 * Keeps the room in view, the camera and the shown facilities in step. Slots reported through
 * SceneLink are loaded at once, or queued by key while the main user resource is forced and
 * replayed one by one from OnUpdate when that ends. Loading a slot also moves the camera to it,
 * except during a tutorial. On each update the room in view is worked out again from the camera's
 * target, and a change of room runs the registered callback.
 */
#include "simulation/rooms/game_view_ui.h"

#include "core/game_data.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_facility.h"
#include "core/scene_link.h"
#include "data/restaurant_records.h"
#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "engine/templates/templates.h"
#include "engine/ui/widgets/label.h"
#include "engine/world/camera.h"
#include "framework/enum_helpers.h"
#include "framework/views/view_manager.h"
#include "progression/tutorial/tutorial_manager.h"
#include "progression/world_map/world_map_controller.h"
#include "simulation/rooms/inside_controller.h"
#include "simulation/rooms/outside_controller.h"
#include "simulation/rooms/point_vcam.h"

#include <fmt/format.h>

namespace ct {
namespace {

constexpr float kQuietBeforeReplay = 0.3f;
// The pause also follows the last slot, so a round of three takes about 2.4 seconds.
constexpr float kSecondsBetweenSlots = 0.8f;

bool CanShow(const FacilitySlot& slot)
{
    const GameDataFacility& rules = GameData::Facility();
    const FACILITY_TYPE type = EnumHelpers<FACILITY_TYPE>::Convert(slot.FacilityTypeString);
    const IN_VIEW room = rules.EntityGroupInView(slot.FacilityTypeString);
    return GameViewUI::Instance->InsideController->IsViewCleaned(room, slot.SlotIndex) && type != FACILITY_TYPE::Unknown
        && !rules.CheckLockFromType(type, slot.SlotIndex);
}

} // namespace

REGISTER_COMPONENT(GameViewUI, Component)

void GameViewUI::OnCreated()
{
    // An object that does not become the instance connects to nothing, so one signal does not load
    // a slot twice.
    if (!BecomeInstance())
        return;
    SceneLink::Tell().FacilityShown.Connect(this, [this](FacilitySlot& slot) { LoadFacilityUI(slot); });
    SceneLink::Tell().RefreshUI.Connect(this, [this] { RefreshUI(); });
}

// inView is set before the callback runs, so GetView already gives the new room there. The
// callback runs even when the view is the same as before.
void GameViewUI::SetView(IN_VIEW view, bool camFocus)
{
    inView = view;
    if (changeViewAct)
        changeViewAct();
    if (camFocus)
        SetVirtualCameraFocus(view);
    PointVCam->ResetOrthographicSize();
}

void GameViewUI::CallbackWhenChangeView(Ref<Object> owner, std::function<void()> callback)
{
    // There is one callback: a new registration replaces the last. The owner is tested at the time
    // of the call, and InsideController receives a copy with the same test.
    changeViewAct = [owner, callback = std::move(callback)] {
        if (owner)
            callback();
    };
    InsideController->CallbackWhenChangeView(changeViewAct);
}

void GameViewUI::OnUpdate()
{
    ProcessCachedRequestLoadFacilityUI();
    FollowCamera();
}

/// Wherever the camera has been taken, by a finger or to show the player something, the room in view is the room
/// that it is headed for.
void GameViewUI::FollowCamera()
{
    const Ref<Node> target = VirtualCamera->Follow ? Ref<Node>(VirtualCamera->Follow) : PointVCam->GetNode();
    const Vec2 middle = target->WorldPosition();
    IN_VIEW room = IN_VIEW::Outside;
    const float outside = Distance(middle, OutsideController->PoinVCam->WorldPosition());
    // The outside wins a tie. With the outside at distance 5 and the nearest room at 3 the room is
    // chosen; with both at 4 it stays the outside.
    if (const auto [inside, distance] = InsideController->NearestRoom(middle); distance < outside)
        room = inside;
    // Without this the callback would run on every frame instead of on a change of room.
    if (room == inView)
        return;
    inView = room;
    if (changeViewAct)
        changeViewAct();
}

// Unknown and Total are not single places, so the camera stays where it is for them.
void GameViewUI::SetVirtualCameraFocus(IN_VIEW view)
{
    if (view == IN_VIEW::Outside)
        CameraFocus(OutsideController->PoinVCam->WorldPosition());
    else if (view != IN_VIEW::Unknown && view != IN_VIEW::Total)
        InsideController->SetVirtualCameraView(PointVCam->GetNode(), view);
}

void GameViewUI::CameraFocus(Vec2 position)
{
    PointVCam->SetPossition(position);
}

void GameViewUI::CamCameraFocusDelay(Vec2 position, float delay)
{
    StartRoutine(FocusAfter(position, delay));
}

// The position is taken by value because the routine runs on after CamCameraFocusDelay has
// returned.
Routine GameViewUI::FocusAfter(Vec2 position, float delay)
{
    co_await Seconds(delay);
    CameraFocus(position);
}

void GameViewUI::SetVirtualCameraFocusPointVCam(Ref<Node> anchor)
{
    VirtualCamera->Follow = anchor;
    VirtualCamera->SnapToTarget();
}

void GameViewUI::ResetVirtualCameraFocusPointVCam()
{
    SetVirtualCameraFocusPointVCam(PointVCam->GetNode());
}

// True means that the slot has been queued and the caller must not load it now.
bool GameViewUI::PutOffWhileForced(const FacilitySlot& slot)
{
    if (!MainGame::UserResourceManager().ForceUseMainUserResource())
        return false;
    cachedRequestLoadFacilityUI.push_back({slot.FacilityTypeString, slot.SlotIndex});
    return true;
}

void GameViewUI::LoadFacilityUI(const FacilitySlot& slot)
{
    if (!PutOffWhileForced(slot))
        Pri_LoadFacilityUI(slot);
}

// More than a test: while the main user resource is forced it also queues the slot for later
// loading, and returns false.
bool GameViewUI::CheckLoadFacilityUI(const FacilitySlot& slot)
{
    return !PutOffWhileForced(slot) && CanShow(slot);
}

void GameViewUI::Pri_LoadFacilityUI(const FacilitySlot& slot)
{
    if (!CanShow(slot))
        return;
    const IN_VIEW room = GameData::Facility().EntityGroupInView(slot.FacilityTypeString);
    const Ref<FacilityEntity> entity
        = room == IN_VIEW::Outside ? OutsideController->LoadFacility(slot) : InsideController->LoadFacility(slot);

    if (MainGame::Tutorial().TutorialShowing)
        return;
    // A position of zero means that no model has been applied to the entity yet. The camera then
    // goes to the room as a whole, as it does for floors.
    if (entity->FacilityPosition != Vec2{} && !GameDataFacility::IsFacilityFloor(entity->Type))
        CameraFocus(entity->FacilityPosition);
    else
        SetVirtualCameraFocus(room);
}

void GameViewUI::ProcessCachedRequestLoadFacilityUI()
{
    if (cachedRequestLoadFacilityUI.empty() || coroutineLoadFacility
        || MainGame::UserResourceManager().ForceUseMainUserResource())
        return;
    // An open view sets the wait back to 0.3 seconds, and it runs down once the view has closed.
    // With frames of 0.125 seconds it goes to 0.175, 0.05 and then below zero, so the replay
    // starts on the third frame. If no view was open the wait is already over and the replay
    // starts at once.
    timeDelay = ViewManager::CheckExistView() ? kQuietBeforeReplay : timeDelay - Time::Delta();
    if (timeDelay > 0)
        return;
    // Merged before the routine starts, since the routine looks its slots up in the facility data.
    WorldMapController::MergeFacilityEventToStore(true);
    coroutineLoadFacility = StartRoutine(ReplayWaitingSlots());
}

Routine GameViewUI::ReplayWaitingSlots()
{
    // Slots that come in meanwhile wait for the next round.
    const std::vector<WaitingSlot> round = std::exchange(cachedRequestLoadFacilityUI, {});
    for (const WaitingSlot& waiting : round) {
        // The record is fetched anew by its key. A slot that is no longer found is skipped, though
        // its pause still passes.
        if (const FacilitySlot* slot = GameData::Facility().FacilitySlotFromType(waiting.Type, waiting.SlotIndex))
            Pri_LoadFacilityUI(*slot);
        co_await Seconds(kSecondsBetweenSlots);
    }
}

void GameViewUI::PlayEffectFacilityPutDown(Ref<Node> parent)
{
    Templates::Instantiate(EffectFacilityPutDownPrefab, parent);
}

void GameViewUI::RefreshUI()
{
    InsideController->RefreshUIRoom();
    for (const Ref<Node>& node : ObjListDeactiveInTutorial)
        node->SetActive(!MainGame::Tutorial().TutorialShowing);
}

void GameViewUI::OnSliderValueChanged(float value)
{
    if (TxtOrthoSize)
        TxtOrthoSize->SetText(fmt::format("{:.1f}", value));
    // The size is set on the camera before PointVCam is told to get the camera's settings, so the
    // new zoom is in place by then.
    VirtualCamera->OrthographicSize = value;
    PointVCam->GetCameraSetting();
}

} // namespace ct
