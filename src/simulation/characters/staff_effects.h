#pragma once

#include "data/enums/restaurant.h"
#include "engine/scene/component.h"

namespace ct {

/// The icons over a member's head while a boost runs. Its parent node bears the member's name.
class StaffHeadIcon : public Component {
public:
    Ref<Node> ObjSkillIcon;
    Ref<Node> ObjBoosterIcon;
    FIELDS(ObjSkillIcon, ObjBoosterIcon)

    void SetSkillIcon(float seconds) { ShowFor(ObjSkillIcon, "SkillIcon", seconds); }
    void SetBoosterIcon(float seconds) { ShowFor(ObjBoosterIcon, "BoosterIcon", seconds); }

private:
    void OnCreated() override;
    void ShowFor(Ref<Node> icon, std::string_view coolDownName, float seconds);
};

/// The flourish around a member whose skill is at work.
class StaffSkillEffect : public Component {
public:
    Ref<Node> ObjEffectWalkingSkill;
    Ref<Node> ObjEffectCookingSkill;
    FIELDS(ObjEffectWalkingSkill, ObjEffectCookingSkill)

    void CheckEffectSkill(STAFF_PROPERTIES property, float skillSpeed);
    void DisableSkill() { Show(false, false); }

private:
    void OnCreated() override { DisableSkill(); }
    void Show(bool walking, bool cooking);
};

} // namespace ct
