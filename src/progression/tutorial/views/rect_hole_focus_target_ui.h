#pragma once

#include "engine/ui/widgets/button.h"
#include "progression/tutorial/views/arrow_pos.h"

namespace ct {

class Box;

/// Dims the screen but for a hole that closes in on one control, and lets the player tap only that control.
class RectHoleFocusTargetUI : public Component {
public:
    Ref<Box> RectHole;
    Ref<Box> RectBackground;
    /// Lies over the target and takes its taps.
    Ref<Button> BtnVirtual;
    Ref<Box> RectArrow;
    Ref<Node> ObjArrowLeft, ObjArrowRight, ObjArrowTop, ObjArrowBot;
    Ref<Node> ObjBtnCancel;
    float Padding = 0; ///< How much wider and higher than its target the hole is.
    float LeastSceneSize = 0; ///< A smaller thing in the restaurant counts as a square of this size.
    FIELDS(RectHole, RectBackground, BtnVirtual, RectArrow, ObjArrowLeft, ObjArrowRight, ObjArrowTop, ObjArrowBot,
        ObjBtnCancel, Padding, LeastSceneSize)

    /// A tap runs the target's own handlers and then `callback`; the cancel button runs only `callback`.
    void FocusToTarget(
        Ref<Button> target, ArrowPos arrow, std::function<void()> callback, bool overlay, float delay, bool canCancel);

    void Onclick();
    void OnclickCancel();
    HANDLERS(Onclick, OnclickCancel)

private:
    void OnLateUpdate() override;

    Routine CloseIn(float delay);
    void Reset();
    void Measure();
    void ActiveArrow();

    Ref<Button> btnReference;
    bool isInScene = false;
    Rect targetRect;
    float percent = 0; ///< How far the hole has closed in.
    ArrowPos arrowActive = ArrowPos::Unknown;
    std::function<void()> actionClick;
    bool activeOnClick = false;
    RoutineHandle closingIn;
};

} // namespace ct
