/*
 * Holds a requested tutorial back while any view exists, then triggers it once with the overlay on
 * a button.
 */
#include "simulation/staff/pending_lesson.h"

#include "core/main_game.h"
#include "engine/scene/time.h"
#include "engine/ui/widgets/button.h"
#include "framework/views/view_manager.h"
#include "progression/tutorial/tutorial_manager.h"

namespace ct {

void PendingLesson::Request()
{
    isRequested = !MainGame::Tutorial().IsCompleteTutorialStep(lastStep);
}

void PendingLesson::Update(Ref<Button> focus)
{
    constexpr float kQuietSeconds = 0.3f;
    if (!isRequested)
        return;
    // Every frame with a view refills the wait, so 0.3 unbroken seconds must follow its closing.
    timeDelay = ViewManager::CheckExistView() ? kQuietSeconds : timeDelay - Time::Delta();
    if (timeDelay > 0)
        return;
    isRequested = false;
    MainGame::Tutorial().CheckTutorialTrigger(
        trigger, [focus](EnumCondition) { MainGame::Tutorial().FocusOverlayOn(focus); });
}

} // namespace ct
