/*
 * Pans and zooms the camera's node in response to touches. Each late update first adapts to the
 * window's size, then handles a one-finger drag, then a pinch. Every move goes through
 * SetPossition, which relies on the half extents that GetCameraSetting derives from the current
 * zoom.
 */
#include "simulation/rooms/point_vcam.h"

#include "common/widgets/banner_scroller.h"
#include "data/parameter_records.h"
#include "data/user_data.h"
#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "engine/ui/input/input.h"
#include "engine/ui/screen.h"
#include "engine/world/camera.h"
#include "framework/views/view_manager.h"

#include <algorithm>

namespace ct {
namespace {

/// Where there is no room between the two, the lower bound holds.
float Confine(float value, float lowest, float highest)
{
    // The outer max decides when the bounds cross: with bounds 12 and 8, a value of 10 gives 12.
    return std::max(lowest, std::min(value, highest));
}

} // namespace

REGISTER_COMPONENT(PointVCam, Component)

void PointVCam::SetPossition(Vec2 position)
{
    const Vec2 low = AnchorBL->WorldPosition();
    const Vec2 high = AnchorTR->WorldPosition();
    GetNode()->SetWorldPosition({Confine(position.x, low.x + cameraWidthHalf, high.x - cameraWidthHalf),
        Confine(position.y, low.y + cameraHeightHalf, high.y - cameraHeightHalf)});
}

void PointVCam::ResetOrthographicSize()
{
    // The size must be set first, as GetCameraSetting reads it back. Any zoom by the player is
    // lost here.
    Camera::Instance->OrthographicSize = isPortrait ? OrthographicSize_Portrait : OrthographicSize_Landscape;
    GetCameraSetting();
}

void PointVCam::GetCameraSetting()
{
    cameraHeightHalf = Camera::Instance->OrthographicSize;
    // A size of 10 at an aspect of 1.6 gives half extents of 10 and 16.
    cameraWidthHalf = cameraHeightHalf * Camera::Instance->Aspect();
    SetSensitivity(static_cast<float>(UserData::SingleParams().Sensitivity));
    // Scales pixels to a reference screen, so a portrait window 540 wide doubles a horizontal
    // drag.
    ratioWidth = (isPortrait ? DEFAULT_SIZE_1080 : DEFAULT_SIZE_1920) / Screen::Size().x;
    ratioHeight = (isPortrait ? DEFAULT_SIZE_1920 : DEFAULT_SIZE_1080) / Screen::Size().y;
}

void PointVCam::OnLateUpdate()
{
    FollowScreen();
    FollowFinger();
    if (const float spread = Input::Pinch(); spread != 0)
        Zoom(spread / Screen::Size().x * ZoomSpeed);
}

void PointVCam::FollowScreen()
{
    if (Screen::Size() == curScreenSize)
        return;
    curScreenSize = Screen::Size();
    isPortrait = curScreenSize.x < curScreenSize.y;
    ResetOrthographicSize();
}

void PointVCam::FollowFinger()
{
    const std::span<const Pointer> touches = Input::Touches();
    if (touches.size() != 1 || touches.front().Ended) {
        // A second finger ends the drag. The one left after a pinch does not resume it, since only
        // a fresh touch sets fingerID.
        fingerID.reset();
        return;
    }
    const Pointer& touch = touches.front();
    if (touch.Began) {
        fingerID = touch.Id;
        dragOrigin = touch.Position;
    } else if (fingerID == touch.Id) {
        // The origin moves on even when DragProcess ignores the step, so nothing jumps once a view
        // closes.
        DragProcess(touch.Position - std::exchange(dragOrigin, touch.Position));
    }
}

void PointVCam::DragProcess(Vec2 delta)
{
    if (!ViewManager::Instance || ViewManager::CheckExistView() || *BannerScroller::OnDragBanner)
        return;
    const Vec2 step{delta.x * ratioWidth, delta.y * ratioHeight};
    // Subtracting moves the camera against the finger, so the map goes with it.
    SetPossition(GetNode()->WorldPosition() - step * (Time::Delta() * sensitivity));
}

void PointVCam::Zoom(float increment)
{
    float& size = Camera::Instance->OrthographicSize;
    // Spreading the fingers shrinks the size and so zooms in: 10 less 1 is held at 9.5.
    size = std::clamp(size - increment, MinZoom, MaxZoom);
    GetCameraSetting();
    // A zero step confines the position again, because a wider view may now reach past the map's
    // edge.
    DragProcess({});
}

} // namespace ct
