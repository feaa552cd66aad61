#include "progression/tutorial/views/rect_hole_focus_target_ui.h"

#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "engine/ui/layout/box.h"

namespace ct {

REGISTER_COMPONENT(RectHoleFocusTargetUI, Component)

/// For the target's screen to open and the camera to arrive.
constexpr float kSettleSeconds = 0.6f;
constexpr float kCloseInSeconds = 0.5f;

void RectHoleFocusTargetUI::FocusToTarget(
    Ref<Button> target, ArrowPos arrow, std::function<void()> callback, bool overlay, float delay, bool canCancel)
{
    SetActive(true);
    Reset();
    ObjBtnCancel->SetActive(canCancel);
    btnReference = target;
    isInScene = !overlay;
    arrowActive = arrow;
    actionClick = std::move(callback);
    Measure();
    closingIn = StartRoutine(CloseIn(delay));
}

void RectHoleFocusTargetUI::Reset()
{
    closingIn.Stop();
    percent = 0;
    activeOnClick = false;
    BtnVirtual->SetActive(false);
    RectArrow->SetActive(false);
}

Routine RectHoleFocusTargetUI::CloseIn(float delay)
{
    co_await Seconds(delay + kSettleSeconds);
    while (percent < 1) {
        percent = std::min(percent + Time::Delta() / kCloseInSeconds, 1.0f);
        co_await NextFrame();
    }
    activeOnClick = true;
    BtnVirtual->SetActive(true);
    ActiveArrow();
}

void RectHoleFocusTargetUI::ActiveArrow()
{
    RectArrow->SetActive(true);
    ObjArrowLeft->SetActive(arrowActive == ArrowPos::ArrowLeft);
    ObjArrowRight->SetActive(arrowActive == ArrowPos::ArrowRight);
    ObjArrowTop->SetActive(arrowActive == ArrowPos::ArrowTop);
    ObjArrowBot->SetActive(arrowActive == ArrowPos::ArrowBot);
}

// A target that has gone leaves its hole behind, so that the step can still be finished.
void RectHoleFocusTargetUI::Measure()
{
    if (!btnReference)
        return;
    targetRect = btnReference->Get<Box>()->ScreenRect();
    if (isInScene && std::max(targetRect.Width(), targetRect.Height()) <= LeastSceneSize)
        targetRect = Rect::FromSize(targetRect.Center(), {}).Grown(LeastSceneSize / 2);
}

// Every frame, since the target may move and the window may change.
void RectHoleFocusTargetUI::OnLateUpdate()
{
    Measure();
    const Rect from = RectBackground->ScreenRect(), to = targetRect.Grown(Padding / 2);
    RectHole->SetScreenRect({from.min + (to.min - from.min) * percent, from.max + (to.max - from.max) * percent});
}

void RectHoleFocusTargetUI::Onclick()
{
    if (activeOnClick && btnReference)
        Guarded(btnReference, [handlers = btnReference->OnClick] { handlers.Invoke(); });
    OnclickCancel();
}

void RectHoleFocusTargetUI::OnclickCancel()
{
    if (!activeOnClick)
        return;
    // First, as the callback may point at the next control.
    Reset();
    if (const auto callback = std::exchange(actionClick, {}))
        callback();
}

} // namespace ct
