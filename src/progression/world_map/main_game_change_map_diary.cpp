/*
 * Keeps a dictionary of arrival times, keyed by region and stage names, for the player's current
 * place on the world map. ChangeMap first fills in the stages up to the present one with 0, then
 * stamps the present one with the real time. Keys identify entries, while the numeric IDs serve to
 * compare how far along two stages are.
 */
#include "progression/world_map/main_game_change_map_diary.h"

#include "core/clock/time_controller.h"
#include "data/enums/progression.h"
#include "data/parameter_records.h"
#include "data/user_data.h"
#include "data/world_map_records.h"
#include "framework/enum_helpers.h"

namespace ct {

static int32_t MapID(WorldMapRegionName region, WorldMapStageName stage)
{
    // Region counts tens and stage counts units, so IDs sort by region first, as long as stage
    // values stay below 10.
    return static_cast<int32_t>(region) * 10 + static_cast<int32_t>(stage);
}

static std::string MapKey(const auto& region, const auto& stage)
{
    return fmt::format("{}.{}", region, stage);
}

std::string MainGameChangeMapDiary::GetMapKeyFromMapData() const
{
    return MapKey(UserData::WorldMapDataMain().CurrentMapName, UserData::WorldMapDataMain().CurrentStageName);
}

int32_t MainGameChangeMapDiary::GetMapIDFromMapData() const
{
    const WorldMapDataMain& world = UserData::WorldMapDataMain();
    return MapID(EnumHelpers<WorldMapRegionName>::Convert(world.CurrentMapName),
        EnumHelpers<WorldMapStageName>::Convert(world.CurrentStageName));
}

void MainGameChangeMapDiary::ChangeMap()
{
    // The order matters little to the stamp itself, as Set replaces the 0 just entered for the
    // current stage.
    CheckAndGenerateDefaultData();
    UserData::SingleParams().ChangeMapTimestampDict.Set(
        GetMapKeyFromMapData(), TimeController::GetTimestampFromRealTime());
}

void MainGameChangeMapDiary::CheckAndGenerateDefaultData()
{
    if (GetMapKeyFromMapData() == MapKey(WorldMapRegionName::NewYork, WorldMapStageName::Stage1))
        return;
    const int32_t current = GetMapIDFromMapData();
    for (const WorldMapRegionName region : EnumHelpers<WorldMapRegionName>::GetValues()) {
        for (const WorldMapStageName stage : EnumHelpers<WorldMapStageName>::GetValues()) {
            // At ID 13, stages numbered 13 or less get an entry; times already recorded stay.
            if (MapID(region, stage) <= current)
                UserData::SingleParams().ChangeMapTimestampDict.TryAdd(MapKey(region, stage), 0);
        }
    }
}

} // namespace ct
