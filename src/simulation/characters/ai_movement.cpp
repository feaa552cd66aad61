/*
 * Moves a character to a Point with a NavAgent and keeps its rig in step. SetTarget and
 * SetTargetWarp only store the target; OnUpdate sees that it differs from curTarget, hands it to
 * the agent, and from the next frame on checks for arrival or turns the character. The agent is
 * fetched in OnCreated, so a speed set earlier waits in requestSpeed until the first destination
 * is handed over.
 */
#include "simulation/characters/ai_movement.h"

#include "engine/navigation/nav_agent.h"
#include "engine/templates/component_type.h"
#include "engine/world/sprite_renderer.h"
#include "simulation/characters/rig_skeleton_control.h"

#include <cmath>

namespace ct {
namespace {

constexpr float kArrivalDistance = 0.1f;
constexpr float kTurningSpeed = 0.1f;

} // namespace

REGISTER_COMPONENT(AIMovement, Component)

void AIMovement::OnCreated()
{
    agent = Get<NavAgent>();
    render = Get<SpriteRenderer>();
}

void AIMovement::OnDestroyed()
{
    // Frees the point, which would otherwise stay taken after the character is gone.
    if (Target)
        Target->SetHadOwner(false);
}

void AIMovement::SetTarget(Ref<Point> target, Arrival action)
{
    // The old point is released before the new one is reserved. The other way round, choosing the
    // same point again would leave it free.
    if (Target)
        Target->SetHadOwner(false);
    // The agent may have been disabled to keep the character on a seat.
    NavMeshIsEnable(true);
    Target = target;
    // Even the same point is handed over again: the agent may have lost its path, or been moved, since.
    curTarget = nullptr;
    actionToTarget = std::move(action);
    if (Target)
        Target->SetHadOwner(true);
}

bool AIMovement::SetTargetWarp(Ref<Point> target)
{
    if (!target)
        return false;
    // A warp to the current target keeps its reservation.
    if (Target && Target.Get() != target.Get())
        Target->SetHadOwner(false);
    Target = target;
    if (agent && agent->IsEnabled())
        return agent->Warp(target->Position());
    // With no working agent the node is placed directly.
    GetNode()->SetWorldPosition(target->Position());
    return true;
}

void AIMovement::SetSpeed(float speed, float baseSpeed)
{
    if (!agent) {
        requestSpeed = speed;
        return;
    }
    agent->Speed = speed;
    // At speed 3 and base 2 the clips run at 1.5. A base of 0 is skipped, as it cannot be divided
    // by.
    if (RigSkeleton() && baseSpeed > 0)
        rigSkeleton->SetSpeed(speed / baseSpeed);
}

float AIMovement::GetSpeed() const
{
    return agent ? agent->Speed : requestSpeed;
}

void AIMovement::NaviMeshIsStop(bool stop)
{
    if (agent)
        agent->SetStopped(stop);
}

void AIMovement::NavMeshIsEnable(bool enable)
{
    if (agent)
        agent->SetEnabled(enable);
}

void AIMovement::SetRigAnimate(EnumAnim anim, Ref<Node> lookAt)
{
    if (!RigSkeleton())
        return;
    enumAnimCur = anim;
    rigSkeleton->PlayAnimate(anim, lookAt);
}

float AIMovement::DurationAnimation(EnumAnim anim)
{
    return RigSkeleton() ? rigSkeleton->DurationAnimtion(anim) : 0;
}

Ref<RigSkeletonControl> AIMovement::RigSkeleton()
{
    // Searched again on each call until a rig is found, so one added later is picked up.
    if (!rigSkeleton)
        rigSkeleton = GetNode()->GetInChildren<RigSkeletonControl>(Hidden::Include);
    return rigSkeleton;
}

void AIMovement::OnUpdate()
{
    if (!Target)
        return;
    // The handover takes this frame for itself, so that arrival is not judged by the distance left
    // on the previous path.
    if (curTarget.Get() != Target.Get()) {
        HandOverDestination();
        return;
    }
    if (!agent->IsEnabled() || agent->IsPathPending())
        return;
    if (agent->RemainingDistance() <= kArrivalDistance)
        Arrive();
    else
        FaceTheWay();
}

void AIMovement::HandOverDestination()
{
    if (requestSpeed > 0)
        agent->Speed = std::exchange(requestSpeed, 0);
    // Counts as handed over even if the agent is disabled and gets no destination. SetTarget
    // clears curTarget, so it starts afresh.
    curTarget = Target;
    if (agent->IsEnabled())
        agent->SetDestination(Target->Position());
}

void AIMovement::Arrive()
{
    // Only walking gives way to idling. This runs in every frame at the point, and a clip started
    // by the callback must not be replaced.
    if (enumAnimCur == EnumAnim::Walk)
        SetRigAnimate(EnumAnim::Idle);
    // A copy, since the callback clears or replaces itself.
    if (const Arrival action = actionToTarget)
        action(Target);
}

void AIMovement::FaceTheWay()
{
    // Slow sideways movement keeps the current facing, so a nearly vertical walk does not flicker:
    // -0.05 changes nothing, -0.5 faces left.
    const float across = agent->Velocity().x;
    if (std::abs(across) <= kTurningSpeed)
        return;
    if (render)
        render->SetFlipped(across < 0);
    if (RigSkeleton())
        rigSkeleton->FlipSkeleton(across < 0);
}

} // namespace ct
