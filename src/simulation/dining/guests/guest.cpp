/*
 * Loads a guest's looks and walks it to its target point, through doors where needed. WalkTo hands
 * the movement a callback, and CallbackAction then decides whether the guest has arrived or stands
 * at a door, from which PassThroughDoor may start the next WalkTo.
 */
#include "simulation/dining/guests/guest.h"

#include "config/customer_tables.h"
#include "core/game_data.h"
#include "core/rules/game_data_customer.h"
#include "engine/templates/component_type.h"
#include "platform/log.h"
#include "simulation/characters/ai_movement.h"
#include "simulation/characters/point.h"
#include "simulation/characters/rig_skeleton_control.h"
#include "simulation/game_play.h"
#include "simulation/staff/chat_bubble.h"

namespace ct {

REGISTER_COMPONENT(Guest, Component)

void Guest::OnCreated()
{
    aIMovement = Get<AIMovement>();
    rigSkeletonControl = Get<RigSkeletonControl>();
}

Routine Guest::LoadRig(std::string front, std::string back)
{
    co_await GamePlay::Instance->CoroutineLoadRigData(front);
    co_await GamePlay::Instance->CoroutineLoadRigData(back);
    co_await NextFrame();

    // Both rigs are requested before the skeleton is set, and isReady comes last because the group
    // holds its guests back until it is true.
    rigSkeletonControl->LoadSkeletonDataAssetWithName(front);
    if (const CustomerConfigsLibData* row = GameData::Customer().CustomerConfigsLibData(front))
        aIMovement->SetSpeed(row->MovingSpeed, 1);
    SetRigAnimate(EnumAnim::Walk);
    isReady = true;
}

bool Guest::SetBubbleData(std::string_view code, float seconds)
{
    if (ChatBubble)
        ChatBubble->BubbleData(code, seconds);
    return ChatBubble;
}

void Guest::SetRigAnimate(EnumAnim anim)
{
    aIMovement->SetRigAnimate(anim, PointTarget ? PointTarget->LookatTarget : nullptr);
}

void Guest::WalkTo(Ref<Point> point)
{
    // Set before the animation, since SetRigAnimate takes the look-at target from it.
    PointTarget = point;
    aIMovement->SetTarget(point, [this](Ref<Point> reached) { CallbackAction(reached); });
    SetRigAnimate(EnumAnim::Walk);
}

void Guest::CallbackAction(Ref<Point> point)
{
    // Cleared first, because what follows may call WalkTo, which sets a new action.
    aIMovement->ClearAction();
    if (point == PointTarget)
        ArriveAtTarget();
    else if (point->View == currentInView && point->LinkTo)
        PassThroughDoor(*point);
}

void Guest::PassThroughDoor(const Point& door)
{
    if (!aIMovement->SetTargetWarp(door.LinkTo)) {
        Log::Error("[{}-CallbackAction] Khong biet sao Warp link ko duoc kia.", KindName());
        return;
    }
    currentInView = door.LinkTo->View;
    // Walks on only if guest and target are now both outside or both inside; two different rooms
    // count as the same side.
    if (PointTarget && (PointTarget->View == IN_VIEW::Outside) == (currentInView == IN_VIEW::Outside))
        WalkTo(PointTarget);
}

} // namespace ct
