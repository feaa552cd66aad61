#pragma once

#include "simulation/characters/enum_anim.h"
#include "simulation/characters/point.h"

#include <functional>

namespace ct {

class NavAgent;
class RigSkeletonControl;
class SpriteRenderer;

/// Walks a character to a point, keeps that point reserved, and turns the character the way it goes.
/// Its node needs a NavAgent.
class AIMovement : public Component {
public:
    using Arrival = std::function<void(Ref<Point>)>;

    Ref<Point> Target;

    /// `action` runs in every frame that the character stands at the point, until ClearAction.
    void SetTarget(Ref<Point> target, Arrival action);
    /// Does not reserve the point. Disable the agent afterwards to stay on a seat that is off the floor.
    bool SetTargetWarp(Ref<Point> target);
    void ClearAction() { actionToTarget = nullptr; }

    /// The clips play at `speed / baseSpeed`.
    void SetSpeed(float speed, float baseSpeed);
    float GetSpeed() const;
    void NaviMeshIsStop(bool stop);
    void NavMeshIsEnable(bool enable);

    void SetRigAnimate(EnumAnim anim, Ref<Node> lookAt = nullptr);
    float DurationAnimation(EnumAnim anim);
    Ref<RigSkeletonControl> RigSkeleton();

private:
    void OnCreated() override;
    void OnUpdate() override;
    void OnDestroyed() override;

    void HandOverDestination();
    void Arrive();
    void FaceTheWay();

    Ref<NavAgent> agent;
    Ref<Point> curTarget;
    Arrival actionToTarget;
    Ref<SpriteRenderer> render;
    float requestSpeed = 0;
    EnumAnim enumAnimCur = EnumAnim::Unknown;
    Ref<RigSkeletonControl> rigSkeleton;
};

} // namespace ct
