#pragma once

#include "core/clock/time_controller.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/scene_link.h"
#include "core/utils/main_game_utils.h"
#include "data/user_data.h"
#include "data/user_data_main.h"
#include "support/game_test.h"

namespace ct {

/// Stands in for a running restaurant whose rooms are all open, until it is told otherwise.
struct SceneDouble : SceneQueries {
    bool AreRoomsCleaned = true;

    SceneDouble() { SceneLink::Attach(this); }
    bool IsViewCleaned(IN_VIEW, int32_t) const override { return AreRoomsCleaned; }
};

/// The launched game, with short ways to what the hub's tests keep asking.
class HubTest : public GameTest {
protected:
    using GameTest::GameTest;

    static MainGameUtils& Utils() { return MainGame::Utils(); }
    static UserResourceManager& Resources() { return MainGame::UserResourceManager(); }
    static UserResource& Restaurant() { return Resources().GetUserResourceByCurrentScene(); }
    static int64_t Held(RESOURCE_CONSUMABLES consumable) { return Resources().GetResourceConsumableValue(consumable); }
    static int64_t Now() { return TimeController::GetTimestampFromRealTime(); }

    void Relaunch(double secondsAway = 0, const std::function<void()>& between = {})
    {
        game.Relaunch(secondsAway, between);
        game.WaitForRestaurant();
    }
};

} // namespace ct
