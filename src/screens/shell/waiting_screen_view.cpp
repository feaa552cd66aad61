/*
 * Shows a waiting overlay with a turning spinner until ClosePopUp is called. Session data taken at
 * creation decides on the fade and the splash picture. A closing overlay may still be fading while
 * another is open, and isClosing tells them apart.
 */
#include "screens/shell/waiting_screen_view.h"

#include "data/enums/screens.h"
#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "engine/ui/group.h"
#include "framework/data_controller.h"
#include "framework/views/view_manager.h"

#include <algorithm>

namespace ct {

constexpr float kFadeSeconds = 1;

REGISTER_COMPONENT(WaitingScreenView, BaseView)

void WaitingScreenView::OnCreated()
{
    // Without session data the default WaitingScreenData stays in force.
    if (const auto data = DataController::TakeSession<WaitingScreenData>(SESSION_TYPE::POP_UP_WAITING))
        waitingScreenData = *data;
    if (waitingScreenData.Fade)
        StartRoutine(FadeIn());
    ObjSplash->SetActive(waitingScreenData.Splash);
}

void WaitingScreenView::OnUpdate()
{
    Spinner->Rotation += SpinDegreesPerSecond * Time::UnscaledDelta();
}

void WaitingScreenView::ClosePopUp()
{
    if (isClosing) {
        // Two were open and this one is on its way out, so the request is for the one below, which would stay for good.
        for (const Ref<BaseView>& view : ViewManager::OpenViews()) {
            // The overlay found here isn't closing yet, so the call goes one level deep and can't
            // loop.
            if (const auto other = view.As<WaitingScreenView>(); other && !other->isClosing)
                return other->ClosePopUp();
        }
        return;
    }
    isClosing = true;
    // Stops a fade-in that is still running; otherwise both routines would write Alpha on each
    // frame.
    StopAllRoutines();
    if (waitingScreenData.Fade)
        StartRoutine(FadeOut());
    else
        CloseSelf();
}

Routine WaitingScreenView::FadeIn()
{
    // The cap makes Alpha land on exactly 1, which ends the loop.
    for (Fade->Alpha = 0; Fade->Alpha < 1; Fade->Alpha = std::min(Fade->Alpha + Time::Delta() / kFadeSeconds, 1.0f))
        co_await EndOfFrame();
}

Routine WaitingScreenView::FadeOut()
{
    for (Fade->Alpha = 1; Fade->Alpha > 0; Fade->Alpha = std::max(Fade->Alpha - Time::Delta() / kFadeSeconds, 0.0f))
        co_await EndOfFrame();
    CloseSelf();
}

} // namespace ct
