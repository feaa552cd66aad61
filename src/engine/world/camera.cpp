/*
 * Turns the camera node's position and zoom into the view that the world is drawn with. At the end
 * of each frame the node moves towards its target, then the visible rectangle is published as a
 * scale and an offset. The limits clamp what is shown, not the node itself.
 */
#include "engine/world/camera.h"

#include "engine/audio/audio.h"
#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "engine/ui/screen.h"

namespace ct {

REGISTER_COMPONENT(Camera, Component)
REGISTER_TAG("camera", Camera)

void Camera::OnCreated()
{
    if (BecomeInstance())
        Audio::SetListener(GetNode());
    PublishView();
}

float Camera::Aspect() const
{
    return Screen::Size().x / Screen::Size().y;
}

Rect Camera::VisibleRect() const
{
    Vec2 half{OrthographicSize * Aspect(), OrthographicSize};
    Vec2 middle = GetNode()->WorldPosition();
    if (!Limits.IsEmpty()) {
        // One factor shrinks both sides, so the aspect stays. A half size of 32 by 16 in limits of
        // 40 by 40 gives min(1, 20/32, 20/16) = 0.625, so 20 by 10.
        half = half * std::min({1.0f, Limits.Width() / 2 / half.x, Limits.Height() / 2 / half.y});
        middle.x = std::max(Limits.min.x + half.x, std::min(middle.x, Limits.max.x - half.x));
        middle.y = std::max(Limits.min.y + half.y, std::min(middle.y, Limits.max.y - half.y));
    }
    return {middle - half, middle + half};
}

void Camera::OnTargetWarped(Vec2 offset)
{
    GetNode()->SetWorldPosition(GetNode()->WorldPosition() + offset);
    PublishView();
}

void Camera::SnapToTarget()
{
    if (Follow)
        OnTargetWarped(Follow->WorldPosition() - GetNode()->WorldPosition());
}

// After the late updates, in which the target is moved.
void Camera::OnEndOfFrame()
{
    constexpr float kCloseEnough = 0.002f;
    const Vec2 way = Follow ? Follow->WorldPosition() - GetNode()->WorldPosition() : Vec2{};
    const bool arrives = Damping <= 0 || way.Length() < kCloseEnough;
    // The exponential makes the glide independent of the frame rate: after Damping seconds, 1 -
    // e^-2 or about 86% of the way is made up.
    OnTargetWarped(arrives ? way : way * (1 - std::exp(-2 * Time::UnscaledDelta() / Damping)));
}

void Camera::PublishView() const
{
    const Rect visible = VisibleRect();
    const float scale = Screen::Size().y / visible.Height();
    Screen::SetWorldView(Affine::From(visible.min * -scale, 0, {scale, scale}));
}

} // namespace ct
