#pragma once

#include "engine/reflect/enum.h"
#include "engine/scene/component.h"

namespace ct {

ENUM(LOADING_FROM, SPLASH_TO_GAMEPLAY, GAMEPLAY_TO_SPLASH, GAMEPLAY_TO_MAP_EVENT_LDB, MAP_EVENT_LDB_TO_GAMEPLAY);

/// Every change of scene goes through here, by way of an empty one.
class LoadingSceneController : public Component, public SingleInstance<LoadingSceneController> {
public:
    std::string CurrentSceneName;
    LOADING_FROM LastSceneLoadingFrom = LOADING_FROM::SPLASH_TO_GAMEPLAY;

    /// A load from the splash also finishes the start-up, and fires the loading-done trigger.
    static Routine LoadScene(LOADING_FROM loadingFrom, std::string sceneName);
    static bool IsLoading();
    /// A whole number from 0 to 100.
    static float PercentLoading();

private:
    void OnCreated() override;
    static Routine ProcessLoadScene(std::string sceneName, float fromPercent, float toPercent);
};

} // namespace ct
