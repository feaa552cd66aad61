#pragma once

#include "engine/scene/component.h"

namespace ct {

/// <camera>: the scene's one orthographic camera. It glides after its target, and the player hears from where it is.
class Camera : public Component, public SingleInstance<Camera> {
public:
    /// Half the visible height, in world units.
    float OrthographicSize = 16;
    OptionalRef<Node> Follow;
    /// Seconds in which it makes up most of the way to its target.
    float Damping = 0.15f;
    /// If given, nothing outside is ever shown, whatever the zoom and the window.
    Rect Limits;
    FIELDS(OrthographicSize, Follow, Damping, Limits)

    float Aspect() const;
    /// The part of the world that shows.
    Rect VisibleRect() const;
    bool Sees(Vec2 worldPoint) const { return VisibleRect().Contains(worldPoint); }
    bool Sees(const Rect& worldRect) const { return VisibleRect().Overlaps(worldRect); }

    /// The target has jumped by that much: so does the camera, without gliding.
    void OnTargetWarped(Vec2 offset);
    void SnapToTarget();

private:
    void OnCreated() override;
    void OnStart() override { SnapToTarget(); }
    void OnEndOfFrame() override;
    void PublishView() const;
};

} // namespace ct
