/*
 * Sends the character to the tutorial point of a given room and runs the caller's action on
 * arrival. The walking is left to the AIMovement on the same node, which holds the arrival
 * callback until CallbackAction clears it.
 */
#include "simulation/dining/visitors/master_character.h"

#include "engine/templates/component_type.h"
#include "simulation/characters/ai_movement.h"
#include "simulation/characters/point.h"
#include "simulation/characters/point_controller.h"
#include "simulation/game_play.h"

namespace ct {

REGISTER_COMPONENT(MasterCharacter, Component)

void MasterCharacter::CalculatePointInView(IN_VIEW view, std::function<void()> action)
{
    const Ref<AIMovement> movement = Get<AIMovement>();
    movement->SetTarget(
        GamePlay::Points().GetPoint(view, POINT_TYPE::TutorialMaster), [this, action](Ref<Point> point) {
            // Clearing the callback may end this closure.
            const std::function<void()> arrived = action;
            // Cleared before the caller's action runs, so that an action which starts another walk
            // does not lose its new callback.
            CallbackAction(point);
            if (arrived)
                arrived();
        });
    movement->SetRigAnimate(EnumAnim::Walk);
}

void MasterCharacter::CallbackAction(Ref<Point>)
{
    Get<AIMovement>()->ClearAction();
}

} // namespace ct
