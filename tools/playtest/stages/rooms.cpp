#include "config/tier_tables.h"
#include "config/world_map_tables.h"
#include "core/game_data.h"
#include "core/hub/main_game_config.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_facility.h"
#include "core/rules/game_data_tier.h"
#include "core/utils/main_game_utils.h"
#include "data/user_data.h"
#include "data/world_map_records.h"
#include "engine/world/camera.h"
#include "framework/enum_helpers.h"
#include "framework/views/view_manager.h"
#include "playtest/playthrough.h"
#include "playtest/stages.h"
#include "simulation/rooms/game_view_ui.h"
#include "simulation/rooms/inside_controller.h"

namespace ct {
namespace {

std::vector<const WorldMapConfigLibData*> StagesOf(std::string_view city)
{
    const auto stages = WorldMapConfig::Instance->Group_MapName.Find(city);
    if (stages.empty())
        throw PlaytestFailure("there is no such city");
    return {stages.begin(), stages.end()};
}

void MoveTo(const WorldMapConfigLibData& stage)
{
    UserData::WorldMapDataMain().CurrentMapName = stage.MapName;
    UserData::WorldMapDataMain().CurrentStageName = stage.StageName;
}

void SetRatings(const TierLibData& tier)
{
    UserResourceManager& resources = MainGame::UserResourceManager();
    resources.Set(RESOURCE_CONSUMABLES::FacilityRating, tier.FacilityRating);
    resources.Set(RESOURCE_CONSUMABLES::ServiceRating, tier.ServiceRating);
    resources.Set(RESOURCE_CONSUMABLES::MenuRating, tier.MenuRating);
}

void SaveAndRelaunch(Playthrough& game)
{
    MainGame::Utils().SaveGame(true);
    game.Relaunch();
    Stages::Set(game, "quiet");
    game.Wait(1);
}

/// `stage room Kitchen`, or a dining area such as Hall2 or VIP103.
void LookAtRoom(Playthrough& game, std::string_view room)
{
    game.WaitForRestaurant();
    const IN_VIEW view = FindEnum<IN_VIEW>(room).value_or(GameData::Facility().GetViewFromRoom(room));
    if (view == IN_VIEW::Unknown)
        throw PlaytestFailure("there is no such room");
    ViewManager::ClearAllView(VIEW_LAYER::POPUP);
    GameViewUI::Instance->SetView(view, true);
    GameViewUI::Instance->InsideController->SetVirtualCameraViewRoom(room);
    Camera::Instance->SnapToTarget();
    game.Step(2);
}

/// `stage city Venice`: just arrived there. It follows `stage open`.
void ArriveIn(Playthrough& game, std::string_view city)
{
    game.WaitForRestaurant();
    MoveTo(*StagesOf(city).front());
    SaveAndRelaunch(game);
}

/// `stage tier TIN_1`: that tier has just been reached, and with it its stage of the city. It follows `stage open`.
void ReachTier(Playthrough& game, std::string_view name)
{
    const TierLibData* tier = GameData::Tier().TierLibDataByName(name);
    if (!tier)
        throw PlaytestFailure("there is no such tier");
    MoveTo(*MainGame::Config().GetWorldMapConfigByTierType(tier->TierType));
    SetRatings(*tier);
    SaveAndRelaunch(game);
}

/// `stage furnished [02]`: the city's last stage and top tier, and every facility that it offers, with that model in
/// use if one is named. It follows `stage open`.
void Furnish(Playthrough& game, std::string_view modelNumber)
{
    game.WaitForRestaurant();
    const WorldMapConfigLibData& last = *StagesOf(UserData::WorldMapDataMain().CurrentMapName).back();
    MoveTo(last);
    SetRatings(*GameData::Tier().GetTierLimitMax(last.TierLimit));

    GameDataFacility& facility = GameData::Facility();
    for (const FACILITY_TYPE type : EnumHelpers<FACILITY_TYPE>::GetValues()) {
        for (const int32_t slot : facility.GetFacilitySlotIndexListInMapCurrent(type)) {
            facility.UnlockedFacility(slot, type, facility.GetFacilityNameDefaultInMapCurrent(type), true);
            if (modelNumber.empty())
                continue;
            const std::string model = fmt::format("{}_{}", ToString(type), modelNumber);
            facility.UnlockedFacility(slot, type, model, true);
            facility.ActiveFacilityUsing(slot, type, model);
        }
    }
    SaveAndRelaunch(game);
}

} // namespace

STAGE("room", LookAtRoom)
STAGE("city", ArriveIn)
STAGE("tier", ReachTier)
STAGE("furnished", Furnish)

} // namespace ct
