/*
 * Keeps a two-state flag and mirrors it onto two optional nodes, one shown while on and the other
 * while off; only a flip tells the handlers.
 */
#include "engine/ui/widgets/toggle.h"

#include "engine/templates/component_type.h"

namespace ct {

REGISTER_COMPONENT(Toggle, Component)

void Toggle::SetOn(bool isOn)
{
    on = isOn;
    if (whenOn)
        whenOn->SetActive(on);
    if (whenOff)
        whenOff->SetActive(!on);
}

void Toggle::Flip()
{
    SetOn(!on);
    OnChange.Invoke(on ? "true" : "false");
}

void Toggle::Select()
{
    for (const Node* sibling : GetNode()->Parent()->Children()) {
        if (const Ref<Toggle> toggle = sibling->Get<Toggle>())
            toggle->SetOn(toggle == this);
    }
}

} // namespace ct
