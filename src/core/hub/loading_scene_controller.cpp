/*
 * Changes the scene in two stages, first to "Dummy" and then to the one asked for, while two
 * shared values tell others whether a load is running and how far it is. The empty scene takes the
 * first 10 percent and the target the rest. LoadScene needs the component to exist, as it writes
 * to Instance.
 */
#include "core/hub/loading_scene_controller.h"

#include "core/main_game.h"
#include "core/utils/main_game_utils.h"
#include "engine/base/run_static.h"
#include "engine/scene/scenes.h"
#include "engine/templates/component_type.h"
#include "engine/templates/templates.h"
#include "platform/log.h"

#include <algorithm>
#include <cmath>

namespace ct {

REGISTER_COMPONENT(LoadingSceneController, Component)

static RunStatic<bool> isLoading;
static RunStatic<float> percentLoading;

void LoadingSceneController::OnCreated()
{
    Log::Info("Controller: LoadingSceneController");
    BecomeInstance();
}

bool LoadingSceneController::IsLoading()
{
    return *isLoading;
}

float LoadingSceneController::PercentLoading()
{
    return *percentLoading;
}

Routine LoadingSceneController::LoadScene(LOADING_FROM loadingFrom, std::string sceneName)
{
    *isLoading = true;
    co_await NextFrame();
    Instance->CurrentSceneName = sceneName;
    Instance->LastSceneLoadingFrom = loadingFrom;
    co_await ProcessLoadScene("Dummy", 0, 10);
    co_await NextFrame();
    co_await ProcessLoadScene(sceneName, 10, 100);
    // IsLoading stays true until this start-up work has finished as well.
    if (loadingFrom == LOADING_FROM::SPLASH_TO_GAMEPLAY)
        co_await MainGame::Utils().ProcessLoadingSplashToGameplayDone();
    *isLoading = false;
}

Routine LoadingSceneController::ProcessLoadScene(std::string sceneName, float fromPercent, float toPercent)
{
    if (Templates::Has(sceneName)) {
        *percentLoading = fromPercent;
        // Maps the scene's own progress into its share of the whole: half of the target scene,
        // from 10 to 100, shows as 55.
        co_await Scenes::LoadGradually(sceneName, [=](float progress) {
            *percentLoading = std::trunc(fromPercent + (toPercent - fromPercent) * std::clamp(progress, 0.f, 1.f));
        });
    } else {
        // A missing scene is reported and then skipped, and the load still runs to its end.
        Faults::Report("missing scene {}", sceneName);
    }
    co_await NextFrame();
}

} // namespace ct
