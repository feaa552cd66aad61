#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handlers.h"

namespace ct {

/// Shows one of two looks: a switch, a check box, a tab. `Flip` is a handler for its button.
class Toggle : public Component {
public:
    Handlers OnChange; ///< Gets the new state when it is flipped.

    bool IsOn() const { return on; }
    /// Calls no handler.
    void SetOn(bool isOn);
    void Flip();
    /// On, and every toggle beside it off, as for a tab.
    void Select();
    HANDLERS(Flip, Select)

private:
    void OnCreated() override { SetOn(on); }

    bool on = false;
    OptionalRef<Node> whenOn;
    OptionalRef<Node> whenOff;
    FIELDS(OnChange, on, whenOn, whenOff)
};

} // namespace ct
