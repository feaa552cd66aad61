/*
 * Works out from a stage's config row what leaving it costs, what it grants and whether the way on
 * is a flight, and carries out each part separately. Callers check the requirements, pay, claim
 * and then call MoveOn, at once or after the flight has been shown. The functions keep no state of
 * their own.
 */
#include "progression/world_map/stage_departure.h"

#include "config/world_map_tables.h"
#include "core/hub/main_game_config.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/utils/main_game_utils.h"
#include "progression/hints/auto_popup_controller.h"
#include "progression/world_map/world_map_controller.h"

namespace ct::StageDeparture {

const WorldMapConfigLibData* NextStage(const WorldMapConfigLibData& stage)
{
    return MainGame::Config().GetWorldMapConfigLibData(stage.NextMapName, stage.NextStageName);
}

std::string FlightFrom(const WorldMapConfigLibData& stage)
{
    // The prefix and city name have to match the string that the world map builds to find the
    // destination.
    return stage.NextMapName.empty() || stage.NextMapName == stage.MapName ? "" : "FlyTo" + stage.NextMapName;
}

std::vector<GeneralResourceData> Costs(const WorldMapConfigLibData& stage)
{
    std::vector<GeneralResourceData> costs;
    for (const auto* row : MainGame::Config().GetWorldMapConditionLevelUpConfigLibDatas(stage.ConditionLevelUpID))
        costs.emplace_back(row->ResourceGroup, row->ResourceName, row->ResourceValue);
    return costs;
}

void PayCosts(const WorldMapConfigLibData& stage)
{
    // Nothing is checked here, and a second call charges again, so callers verify the requirements
    // and guard against repeats.
    for (const GeneralResourceData& cost : Costs(stage))
        MainGame::UserResourceManager().Sub(cost);
}

std::vector<GeneralResourceData> ClaimRewards(const WorldMapConfigLibData& stage)
{
    if (WorldMapController::IsClaimedReward(stage.MapName, stage.StageName))
        return {};
    std::vector<GeneralResourceData> rewards;
    for (const auto* row : MainGame::Config().GetWorldMapRewardLevelUpConfigLibDatas(stage.RewardLevelUpID)) {
        GeneralResourceData reward(row->ResourceGroup, row->ResourceName, row->ResourceValue);
        // Rows of other groups are left out of both the claim and the answer.
        if (reward.Group() == RESOURCE_GROUP::Consumables)
            rewards.push_back(std::move(reward));
    }
    // Recorded even when the list is empty, so the stage counts as claimed from here on.
    WorldMapController::ClaimedReward(stage.MapName, stage.StageName, rewards);
    return rewards;
}

void MoveOn()
{
    WorldMapController::UnlockNextScene();
    AutoPopupController::CheckAndShowPopupViewName("PopupWorldMapWelcome", true);
    // Saved last, so that the save already holds the new stage.
    MainGame::Utils().SaveGame(false);
}

} // namespace ct::StageDeparture
