/*
 * Drives the start-up progress display and moves on to the restaurant. While the game initialises,
 * the first 10 percent follow elapsed time; once it reports ready, LoadRestaurant starts and the
 * rest follows the scene's loading. The flag isLoadingScene marks the change between the two
 * phases.
 */
#include "screens/shell/splash_screen_view.h"

#include "common/effects/effect_smooth_slider.h"
#include "core/hub/loading_scene_controller.h"
#include "core/main_game.h"
#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "engine/ui/widgets/label.h"
#include "framework/text/localization.h"
#include "progression/world_map/world_map_controller.h"

#include <algorithm>

namespace ct {

REGISTER_COMPONENT(SplashScreenView, BaseView)

int32_t SplashScreenView::GetPercent(float fromPercent, float toPercent, float currentValue)
{
    // The fraction is dropped, not rounded, and progress outside 0 to 1 is held at the ends of the
    // range.
    return static_cast<int32_t>(fromPercent + (toPercent - fromPercent) * std::clamp(currentValue, 0.0f, 1.0f));
}

void SplashScreenView::OnUpdate()
{
    constexpr float kStartUpShare = 10;
    constexpr float kSceneProgressWhenFull = 91;

    totalMainGameInitSeconds += Time::UnscaledDelta();
    // A scene progress of 45.5 out of 91 is half, which gives 10 + 90 * 0.5 = 55. Before that, 1.5
    // of the 3 expected seconds give 5, and a longer wait stays at 10.
    const int32_t percent = isLoadingScene
        ? GetPercent(kStartUpShare, 100, LoadingSceneController::PercentLoading() / kSceneProgressWhenFull)
        : GetPercent(0, kStartUpShare, totalMainGameInitSeconds / waitingMainGameInitSeconds);
    if (!isLoadingScene && MainGame::Instance && MainGame::Instance->IsAlreadyInit)
        StartRoutine(LoadRestaurant());

    // The splash opens a moment before the texts are loaded.
    if (Localization::HasKey("LoadingValue") && std::exchange(shownPercent, percent) != percent) {
        // shownPercent is updated only once the text exists, so the first percentage isn't lost
        // while the texts are loading.
        TextLoading->SetText(Localize("LoadingValue", percent));
        Slider->SetSliderValue(static_cast<float>(percent) / 100);
    }
}

Routine SplashScreenView::LoadRestaurant()
{
    // Raised before the first wait, so that later updates don't start a second load.
    isLoadingScene = true;
    co_await WorldMapController::LoadScene(LOADING_FROM::SPLASH_TO_GAMEPLAY, WorldMapType::GamePlay);
    Action("NEXT_GAME_PLAY");
}

} // namespace ct
