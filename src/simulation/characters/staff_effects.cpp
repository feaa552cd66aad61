/*
 * Shows a staff member's boosts by switching nodes on and off. The head icons start hidden and are
 * taken down by a named cool-down, while the skill effects stay as they are until the next call
 * changes them.
 */
#include "simulation/characters/staff_effects.h"

#include "core/clock/time_cool_down_controller.h"
#include "engine/templates/component_type.h"

namespace ct {

REGISTER_COMPONENT(StaffHeadIcon, Component)
REGISTER_COMPONENT(StaffSkillEffect, Component)

void StaffHeadIcon::OnCreated()
{
    ObjSkillIcon->SetActive(false);
    ObjBoosterIcon->SetActive(false);
}

void StaffHeadIcon::ShowFor(Ref<Node> icon, std::string_view coolDownName, float seconds)
{
    // Zero or less changes nothing: an icon already shown keeps its timer.
    if (seconds <= 0)
        return;
    icon->SetActive(true);

    // A timer left by an earlier boost, or by the same member in another scene, would keep this one from starting.
    const std::string name = std::string(coolDownName) + GetNode()->Parent()->Name;
    TimeCoolDownController::Instance->RemoveTimeCoolDown(name);
    // The cast cuts the fraction after one is added, so 4.5 becomes 5 and 4 also becomes 5, never
    // less than was asked for. The node may be gone when the callback runs, hence its check.
    TimeCoolDownController::Instance->AddTimeCoolDown(name, static_cast<int64_t>(seconds + 1), [icon] {
        if (icon)
            icon->SetActive(false);
    });
}

void StaffSkillEffect::CheckEffectSkill(STAFF_PROPERTIES property, float skillSpeed)
{
    if (skillSpeed <= 0)
        DisableSkill();
    else if (property == STAFF_PROPERTIES::COOKING_SKILL)
        Show(false, true);
    else if (property == STAFF_PROPERTIES::WALKING_SKILL)
        Show(true, false);
}

void StaffSkillEffect::Show(bool walking, bool cooking)
{
    ObjEffectWalkingSkill->SetActive(walking);
    ObjEffectCookingSkill->SetActive(cooking);
}

} // namespace ct
