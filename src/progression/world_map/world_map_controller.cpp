/*
 * Moves the player through the stages and loads the scene that goes with the saved city. Progress
 * lives in the saved map and stage names: SetNextStage rewrites them from the current row, and
 * LoadScene later turns the map name into a scene, puts that scene's config tables in place and
 * waits for the load. The scene name, its type and the loading flag are kept in one static record,
 * which the static getters read. Claimed rewards are stored separately, under a key made of city
 * and stage.
 */
#include "progression/world_map/world_map_controller.h"

#include "config/tier_tables.h"
#include "config/world_map_tables.h"
#include "core/clock/time_controller.h"
#include "core/game_data.h"
#include "core/hub/integrate_config_event_data_controller.h"
#include "core/hub/main_game_config.h"
#include "core/hub/main_game_view.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_facility.h"
#include "core/rules/game_data_tier.h"
#include "core/utils/main_game_utils.h"
#include "data/icon_resources.h"
#include "data/parameter_records.h"
#include "data/user_data.h"
#include "data/world_map_records.h"
#include "engine/base/run_static.h"
#include "engine/templates/component_type.h"
#include "events/leaderboard/event_ldb_fake_manager.h"
#include "framework/data_controller.h"
#include "framework/enum_helpers.h"
#include "framework/views/view_manager.h"
#include "online/analytics/analytics_log_tracking.h"
#include "platform/log.h"
#include "progression/world_map/main_game_change_map_diary.h"
#include "progression/world_map/stage_departure.h"
#include "shop/store/shop_cumulative_controller.h"

#include <algorithm>

namespace ct {
namespace {

struct LoadedMap {
    bool IsLoading = false;
    WorldMapType Type = WorldMapType::GamePlay;
    std::string SceneName;
};

// Held outside the component, so the getters that read it work without an Instance.
RunStatic<LoadedMap> loaded;

std::string RegionSceneName()
{
    WorldMapDataMain& world = UserData::WorldMapDataMain();
    const auto stages = WorldMapConfig::Instance->dataArray();
    // With no rows there is nothing to check against, and front() below would be invalid, so the
    // saved name is used as it stands.
    if (stages.empty())
        return world.CurrentMapName;
    // A saved region that the map no longer has would leave the player with no restaurant at every launch.
    const bool known
        = std::ranges::any_of(stages, [&](const auto* stage) { return stage->MapName == world.CurrentMapName; });
    if (!world.CurrentMapName.empty() && !known)
        Log::Error("[WorldMap]: Not exist config map {}", world.CurrentMapName);
    // Both names are replaced together, since a stage is looked up by the pair. An empty name
    // takes this path without an error; only a name that no row carries is logged.
    if (world.CurrentMapName.empty() || !known) {
        world.CurrentMapName = stages.front()->MapName;
        world.CurrentStageName = stages.front()->StageName;
    }
    return world.CurrentMapName;
}

std::string RewardKey(std::string_view region, std::string_view stage)
{
    // NewYork and Stage1 give "NewYork_Stage1". Claims are saved under this text, so a change of
    // format would make claimed rewards look unclaimed.
    return fmt::format("{}_{}", region, stage);
}

bool CanPayFor(const WorldMapConfigLibData& stage, bool showNotify)
{
    auto& resources = MainGame::UserResourceManager();
    bool canPay = true;
    for (GeneralResourceData& cost : StageDeparture::Costs(stage)) {
        // The loop goes on after the first shortage so that, with showNotify, a dialog is
        // requested for each cost that falls short. Nothing is spent here.
        if (resources.CheckResourcesAvailable(cost))
            continue;
        canPay = false;
        if (showNotify)
            MainGame::View().ShowDialogWhenRequestMoreResource(resources.GetNeedMoreResource(cost));
    }
    return canPay;
}

} // namespace

REGISTER_COMPONENT(WorldMapController, Component)

void WorldMapController::OnCreated()
{
    if (BecomeInstance())
        WorldMapInputDataList = LoadWorldMapInputDataList();
}

bool WorldMapController::IsLoadingScene()
{
    return loaded->IsLoading;
}

WorldMapType WorldMapController::WorldMapTypeCurrent()
{
    return loaded->Type;
}

const std::string& WorldMapController::SceneName()
{
    return loaded->SceneName;
}

Routine WorldMapController::LoadScene(LOADING_FROM from, WorldMapType type)
{
    // Without an instance there are no input tables to prepare from, so the routine waits one
    // frame and ends without loading.
    if (!Instance) {
        co_await NextFrame();
        co_return;
    }
    loaded->IsLoading = true;

    if (const auto layers = IntegrateConfigEventDataController::Instance) {
        // Must run before SceneName is overwritten below, because the layer to remove belongs to
        // the scene being left.
        layers->RequestRemoveEventDataConfig(loaded->SceneName);
        layers->RemoveRequestEventDataConfig();
    }
    if (from != LOADING_FROM::SPLASH_TO_GAMEPLAY)
        MainGame::Utils().CalculateOfflineTime(false);

    loaded->Type = type;
    // The event scene is named after its type. For the others, RegionSceneName may also repair the
    // saved city and stage on the way.
    loaded->SceneName = type == WorldMapType::EventLDBFake ? ToString(type) : RegionSceneName();
    // A fault in the preparation must not strand the player behind the loading screen.
    Guarded(Instance, [type] {
        if (type != WorldMapType::EventLDBFake)
            Instance->ProcessBeforeStartScence(loaded->SceneName);
        else if (EventLDBFakeManager::Instance)
            EventLDBFakeManager::Instance->ProcessBeforeStartScence();
    });

    co_await LoadingSceneController::LoadScene(from, loaded->SceneName);
    loaded->IsLoading = false;
    // The caches may hold values from the previous scene's tables, so they are dropped once the
    // new scene is in place.
    ClearCached();
}

void WorldMapController::ProcessBeforeStartScence(const std::string& sceneName)
{
    const auto input = std::ranges::find(WorldMapInputDataList, sceneName, &WorldMapInputData::WorldMapName);
    // A scene without input data gets no table overrides, default resources or extra sprites, but
    // LoadScene still goes on to load it.
    if (input == WorldMapInputDataList.end())
        return Log::Error("[ProcessBeforeStartScence]: Not exist input data to load scene {}", sceneName);

    for (const BaseConfigPtr& table : input->StartScenceOverrideConfigList)
        IntegrateConfigEventDataController::Instance->OverrideData(table, sceneName);
    CheckInitDefaultResource(sceneName);
    if (input->IconResourceAddIn) {
        Ref(DataController::GetValue<IconResourceAllManager>())
            ->AddSpriteList(input->IconResourceAddIn->ResourceAddInSpriteList);
    }
}

void WorldMapController::ClearCached()
{
    GameDataTier::ClearCached();
    ShopCumulativeController::ClearCached();
}

bool WorldMapController::CheckHasWorldMapDataCurrent()
{
    return GetWorldMapDataCurrent() != nullptr;
}

WorldMapDataDetail* WorldMapController::GetWorldMapDataCurrent()
{
    const WorldMapDataMain& world = UserData::WorldMapDataMain();
    // Before the first load the record has no scene name, so the saved city stands in and is kept
    // for later calls.
    if (loaded->SceneName.empty())
        loaded->SceneName = world.CurrentMapName;
    return world.WorldMapDataDetailDict.Find(loaded->SceneName);
}

const WorldMapConfigLibData* WorldMapController::CurrentStage()
{
    const WorldMapDataMain& world = UserData::WorldMapDataMain();
    return MainGame::Config().GetWorldMapConfigLibData(world.CurrentMapName, world.CurrentStageName);
}

bool WorldMapController::CheckHasUnlockNewLocation(bool showNotify)
{
    const WorldMapConfigLibData* stage = CurrentStage();
    // An empty NextMapName marks the end of the road: there is nothing to unlock, and no dialog
    // appears.
    if (!stage || stage->NextMapName.empty())
        return false;

    const TierLibData* topTier = GameData::Tier().GetTierLimitMax(stage->TierLimit);
    // A tier limit that matches no tier counts as not reached.
    const bool hasTier = topTier && GameData::Tier().PassMaxRequiredTier(topTier->TierName);
    auto& facilities = GameData::Facility();
    const bool hasRoom = facilities.IsViewCleaned(facilities.GetViewFromRoom(stage->RequirementUnlock),
        facilities.GetSlotIndexFromRoom(stage->RequirementUnlock));
    // The costs are tested first so that the dialogs appear even when the tier or the room is
    // still missing.
    return CanPayFor(*stage, showNotify) && hasTier && hasRoom;
}

bool WorldMapController::CanAutoReachNextStage()
{
    // Stage4 is the last of a city, so the step after it leads to another city and is not taken
    // automatically. Passing false keeps this check free of dialogs.
    return CheckHasUnlockNewLocation(false)
        && EnumHelpers<WorldMapStageName>::Convert(UserData::WorldMapDataMain().CurrentStageName)
        != WorldMapStageName::Stage4;
}

void WorldMapController::SetNextStage()
{
    // Tests only that a next stage exists; whether the player has earned it must be settled before
    // the call, for instance with CheckHasUnlockNewLocation.
    const WorldMapConfigLibData* stage = CurrentStage();
    if (!stage || stage->NextMapName.empty())
        return;
    UserData::WorldMapDataMain().CurrentMapName = stage->NextMapName;
    UserData::WorldMapDataMain().CurrentStageName = stage->NextStageName;
    // Comes after both names are set, because the arrival is recorded for the current stage.
    RecordArrival();
}

void WorldMapController::RecordArrival()
{
    MainGame::ChangeMapDiary().ChangeMap();
    AnalyticsLogTracking::TrackingWorldMapChangeMap();
    UserData::SingleParams().LastTimeChangeMapTimestamp = TimeController::GetTimestampFromRealTime();
}

void WorldMapController::LoadNextScene()
{
    ViewManager::ClearAllView(VIEW_LAYER::POPUP);
    MainGame::SwitchWorldMap(WorldMapType::GamePlay);
}

void WorldMapController::UnlockNextScene()
{
    // The new names must be saved before the switch, as LoadScene takes the city from them.
    SetNextStage();
    LoadNextScene();
}

bool WorldMapController::IsClaimedReward(std::string_view region, std::string_view stage)
{
    return UserData::WorldMapDataMain().ClaimedRewards.Get(RewardKey(region, stage));
}

bool WorldMapController::HasNotifyRegionReward(std::string_view region)
{
    const WorldMapConfigLibData* current = CurrentStage();
    return current && std::ranges::any_of(WorldMapConfig::Instance->Group_MapName.Find(region), [&](const auto* stage) {
        // Only stages behind the player count. At Index 5, an unclaimed stage with Index 4 in this
        // region gives a notice, while those with Index 5 or 6 do not.
        return stage->Index < current->Index && !IsClaimedReward(region, stage->StageName);
    });
}

void WorldMapController::ClaimedReward(
    std::string_view region, std::string_view stage, const std::vector<GeneralResourceData>& rewards)
{
    // The key is a string of its own, built before any reward is added, so it no longer depends on
    // the two views. There is no test for an earlier claim: callers ask IsClaimedReward first, or
    // the rewards are added again.
    const std::string key = RewardKey(region, stage);
    for (const GeneralResourceData& reward : rewards)
        MainGame::UserResourceManager().Add(reward);
    UserData::WorldMapDataMain().ClaimedRewards.Set(key, true);
}

} // namespace ct
