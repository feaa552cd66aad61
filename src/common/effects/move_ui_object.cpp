/*
 * Slides ObjectToMove between two points at a steady speed, with waits before, after and between
 * rounds. Move replaces both the callback and the running routine. IsDragging is set while Travel
 * runs and turns away ordinary requests; the end of a single move clears it, and so does disabling
 * the component, which is also what stops a loop for good.
 */
#include "common/effects/move_ui_object.h"

#include "engine/scene/time.h"
#include "engine/templates/component_type.h"

namespace ct {

REGISTER_COMPONENT(MoveUIObject, Component)

void MoveUIObject::Move(Vec2 pos1, Vec2 pos2, std::function<void()> onArrival, bool isLoop, bool tutorial)
{
    if (IsDragging && !tutorial)
        return;
    callback = std::move(onArrival);
    StopAllRoutines();
    StartRoutine(Travel(pos1, pos2, isLoop));
}

void MoveUIObject::EndMove()
{
    callback = {};
    ObjectToMove->SetActive(false);
}

void MoveUIObject::OnDisabled()
{
    // Hiding has ended the move, which would otherwise hold off all later ones.
    StopAllRoutines();
    IsDragging = false;
    if (ObjectToMove)
        EndMove();
}

Routine MoveUIObject::Travel(Vec2 from, Vec2 to, bool isLoop)
{
    do {
        IsDragging = true;
        ObjectToMove->SetActive(true);
        ObjectToMove->SetWorldPosition(from);
        co_await Seconds(DelayBeforeMove);
        // At Speed 2 and 0.1 seconds a frame, covered grows by 0.2. The loop ends once it reaches
        // the distance, and the exact end point is set afterwards.
        for (float covered = 0; covered < Distance(from, to); covered += Speed * Time::Delta()) {
            ObjectToMove->SetWorldPosition(from + (to - from).Normalized() * covered);
            co_await NextFrame();
        }
        ObjectToMove->SetWorldPosition(to);
        co_await Seconds(DelayEndMove);
        ObjectToMove->SetActive(false);
        if (isLoop)
            co_await Seconds(DelayLoop);
    } while (isLoop);
    IsDragging = false;
    // The flag is cleared and the callback taken out before the call, so the callback can itself
    // start another move with a new callback.
    if (const auto arrived = std::exchange(callback, {}))
        arrived();
}

} // namespace ct
