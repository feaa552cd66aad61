/*
 * Drives the restaurant past its current stage by raising the three ratings to those of the next
 * tier up, then keeps closing popups until none come back.
 */
#include "config/tier_tables.h"
#include "config/world_map_tables.h"
#include "core/game_data.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_tier.h"
#include "framework/views/view_manager.h"
#include "playtest/playthrough.h"
#include "playtest/stages.h"
#include "progression/world_map/world_map_controller.h"

namespace ct {

// `stage outgrown`: the ratings have just passed the stage's top tier, and the level-up popups have been seen.
STAGE("outgrown", [](Playthrough& game, std::string_view) {
    game.WaitForRestaurant();
    const TierLibData& top = *GameData::Tier().GetTierLimitMax(WorldMapController::CurrentStage()->TierLimit);
    // The stage's top tier must have another above it: a top level of 10 takes its ratings from
    // level 11.
    const TierLibData& beyond = *GameData::Tier().TierLibDataByLevel(top.Level + 1);
    UserResourceManager& resources = MainGame::UserResourceManager();
    resources.Set(RESOURCE_CONSUMABLES::FacilityRating, beyond.FacilityRating);
    resources.Set(RESOURCE_CONSUMABLES::ServiceRating, beyond.ServiceRating);
    resources.Set(RESOURCE_CONSUMABLES::MenuRating, beyond.MenuRating);
    // Clears before it checks, and waits in between, because a popup may open late or follow one
    // just closed.
    do {
        ViewManager::ClearAllView(VIEW_LAYER::POPUP);
        game.Wait(2);
    } while (!ViewManager::GetTopViewNameFromLayer(VIEW_LAYER::POPUP).empty());
})

} // namespace ct
