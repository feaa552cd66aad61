#pragma once

#include "engine/render/graphic.h"
#include "engine/scene/handlers.h"
#include "engine/ui/input/pointer.h"

namespace ct {

/// Makes its box tappable, on the canvas or in the world. A small one is tappable a little around its box too.
class Button : public Component, public PressTarget, public Restyler {
public:
    Handlers OnClick;
    bool Interactable = true; ///< If not, it is grey and swallows its taps.
    bool Feedback = true; ///< Whether it gives under the finger and turns grey.
    FIELDS(OnClick, Interactable, Feedback)

    /// As a tap does: nothing, unless it is shown and interactable.
    void Click();

    bool Catches(const Rect& box, Vec2 point) const override;
    void OnPointerDown(const Pointer&) override { SetPressed(Interactable); }
    void OnPointerUp(const Pointer&) override { SetPressed(false); }
    void OnTap(const Pointer&) override { Click(); }
    void Restyle(Look& look) override;

private:
    void OnDisabled() override { SetPressed(false); }
    void SetPressed(bool pressed);

    bool isPressed = false;
    bool hasPressedPicture = false;
    double releasedAt = -1;
};

} // namespace ct
