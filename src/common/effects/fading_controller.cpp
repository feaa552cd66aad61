/*
 * Fades a Group by changing its Alpha frame by frame, and can let input through meanwhile. Fades
 * in and out both go through StartFade, which stops the running fade before it starts the next.
 */
#include "common/effects/fading_controller.h"

#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "engine/ui/group.h"

namespace ct {

REGISTER_COMPONENT(FadingController, Component)

void FadingController::Initialise(bool isOverride)
{
    if (!elements || isOverride)
        elements = GetNode()->GetOrAdd<Group>();
}

void FadingController::OnEnabled()
{
    if (AutoFadeIn)
        FadeIn();
}

void FadingController::FadeOut(std::function<void()> callback)
{
    // The callback stays stored after it has run, so a later fade-out given only a duration calls
    // it again.
    fadeOutCallback = std::move(callback);
    FadeOut(Duration);
}

void FadingController::StartFade(bool isIn, float seconds)
{
    if (!IsActiveInHierarchy())
        return;
    StopAllRoutines();
    StartRoutine(Fade(isIn, seconds));
}

Routine FadingController::Fade(bool isIn, float seconds)
{
    // Only a group that was blocking input gets its blocking back. The |= keeps that debt when an
    // earlier fade was cut short and BlocksInput is already false.
    if (BlockRaycasts)
        owesInput |= std::exchange(elements->BlocksInput, false);
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::UnscaledDelta()) {
        elements->Alpha = isIn ? elapsed / seconds : 1 - elapsed / seconds;
        co_await NextFrame();
    }
    // A length of 0 skips the loop and lands here at once.
    elements->Alpha = isIn ? 1 : 0;
    if (std::exchange(owesInput, false))
        elements->BlocksInput = true;
    if (const auto callback = fadeOutCallback; callback && !isIn)
        callback();
}

} // namespace ct
