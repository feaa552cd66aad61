#pragma once

#include "config/world_map_input_data.h"
#include "core/hub/loading_scene_controller.h"
#include "data/enums/progression.h"
#include "data/general_resource_data.h"

namespace ct {

struct WorldMapConfigLibData;
struct WorldMapDataDetail;

/// The career through three cities of four stages each: loads the current city with its own tables and restaurant,
/// and moves the player on.
class WorldMapController : public Component, public SingleInstance<WorldMapController> {
public:
    static Routine LoadScene(LOADING_FROM from, WorldMapType type);
    static bool IsLoadingScene();
    static WorldMapType WorldMapTypeCurrent();
    /// The scene that is being or was last loaded.
    static const std::string& SceneName();
    static void ClearCached();

    /// The saved restaurant of that scene; null before the first arrival.
    static WorldMapDataDetail* GetWorldMapDataCurrent();
    static bool CheckHasWorldMapDataCurrent();
    /// The row of the player's city and stage, or null.
    static const WorldMapConfigLibData* CurrentStage();

    /// Tests the tier, the room and the costs of moving on, and spends nothing.
    static bool CheckHasUnlockNewLocation(bool showNotify);
    static bool CanAutoReachNextStage();
    static void SetNextStage();
    /// Enters the current stage in the diary and reports it.
    static void RecordArrival();
    static void LoadNextScene();
    static void UnlockNextScene();

    static bool IsClaimedReward(std::string_view region, std::string_view stage);
    static bool HasNotifyRegionReward(std::string_view region);
    static void ClaimedReward(
        std::string_view region, std::string_view stage, const std::vector<GeneralResourceData>& rewards);

    /// Gives the current restaurant the event facilities that the player owns and it lacks.
    static void MergeFacilityEventToStore(bool reloadFacilityUsing);
    /// After a save from the server has been applied.
    static void ProcessWorldMapDataRestore();

private:
    void OnCreated() override;
    void ProcessBeforeStartScence(const std::string& sceneName);
    static void CheckInitDefaultResource(const std::string& sceneName);

    std::vector<WorldMapInputData> WorldMapInputDataList;
};

} // namespace ct
