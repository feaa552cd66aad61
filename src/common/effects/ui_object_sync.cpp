/*
 * Puts its node in place in each late update, either by projecting a world position stored by Init
 * or by following another node. Active, Deactive and Pause only show and hide ObjGroup.
 */
#include "common/effects/ui_object_sync.h"

#include "engine/templates/component_type.h"
#include "engine/ui/screen.h"

namespace ct {

REGISTER_COMPONENT(UIObjectSync, Component)

constexpr float kPauseSeconds = 5;

void UIObjectSync::Init(Ref<Node> objectTransform, ObjectType type)
{
    objTransform = objectTransform;
    objPosition = objectTransform->WorldPosition();
    objectType = type;
    Place();
    Deactive();
}

void UIObjectSync::Active()
{
    // Placed before it is shown, so the group does not appear at an outdated spot.
    Place();
    ObjGroup->SetActive(true);
}

void UIObjectSync::Pause()
{
    Deactive();
    StartRoutine(ShowAfterPause());
}

Routine UIObjectSync::ShowAfterPause()
{
    co_await Seconds(kPauseSeconds);
    Active();
}

void UIObjectSync::Place()
{
    // Before Init neither case applies and the node stays put; it also stays put once a followed
    // UI node is gone.
    if (objectType == ObjectType::Scene)
        GetNode()->SetWorldPosition(Screen::FromWorld(objPosition));
    else if (objTransform)
        GetNode()->SetWorldPosition(objTransform->WorldPosition());
}

} // namespace ct
