// The part of WorldMapController that founds, furnishes and repairs each city's saved restaurant.

#include "config/facility_tables.h"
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
#include "engine/base/strings.h"
#include "platform/log.h"
#include "progression/world_map/world_map_controller.h"

namespace ct {
namespace {

/// Older saves kept a restaurant for every stage.
std::string PerStageKey(std::string_view mapName, std::string_view stageName)
{
    // Saved records are looked up by exactly this text, so the order of the parts and the
    // underscore must not change: map "Rome" with stage "Stage2" gives "Rome_Stage2".
    return fmt::format("{}_{}", mapName, stageName);
}

// The config links stages forwards only, so the previous one is found by searching for the row
// whose Next names are the current map and stage. The first match wins. If no row leads here, the
// key is empty and the caller goes on to its other sources.
std::string PreviousStageKey(const WorldMapDataMain& world)
{
    for (const WorldMapConfigLibData* stage : WorldMapConfig::Instance->dataArray()) {
        if (stage->NextMapName == world.CurrentMapName && stage->NextStageName == world.CurrentStageName)
            return PerStageKey(stage->MapName, stage->StageName);
    }
    return {};
}

/// Only event facilities travel to another city, and they arrive with one star.
void CaseResetRoomAndLevel(UserResource& restaurant)
{
    for (auto& [type, owner] : restaurant.FacilityOwnerSlotDict) {
        for (auto& [index, slot] : owner->FacilitySlots) {
            // Goes through Keys() rather than the dictionary itself, because the body removes
            // entries from it.
            for (const std::string& name : slot->SlotFacilityDict.Keys()) {
                const FacilityConfigsLibData* row = MainGame::Config().GetFacilityConfigsLibData(name);
                // A row goes if it is flagged as default or belongs to the "Default" set; every
                // other known facility is set to 1, so a level of 3 becomes 1. A name without a
                // config row is neither removed nor reset.
                if (row && (row->IsDefault == 1 || Contains(row->FacilitySetNames, "Default")))
                    slot->SlotFacilityDict.Remove(name);
                else if (row)
                    slot->SlotFacilityDict.Set(name, 1);
            }
            // The facility in use may be one that was just removed, so the choice is cleared in
            // every slot, including those that keep something.
            slot->FacilityNameUsing.clear();
        }
    }
}

/// What a city's restaurant is before its starting resources are added.
UserResource GetUserResource(WorldMapDataMain& world)
{
    // Three sources are tried in order: the record of the stage that leads here, then the main
    // restaurant (once per save), then a nearly empty one.
    const std::string previousKey = PreviousStageKey(world);
    if (const WorldMapDataDetail* previous = world.WorldMapDataDetailDict.Find(previousKey)) {
        // A deep copy, so that the reset below and later play here leave the previous stage's
        // record untouched.
        UserResource carried = previous->UserResource.DeepCopy();
        if (EqualsIgnoreCase(world.CurrentStageName, ToString(WorldMapStageName::Stage1)))
            CaseResetRoomAndLevel(carried);
        return carried;
    }
    Log::Info("[CheckReUseFacilityInRegion]: Not exits data previous sceneName: {}", previousKey);

    const UserResource& main = UserData::UserResource();
    // The flag lets only one city inherit the whole main restaurant. Later cities without a
    // previous record fall through to the fresh one, which takes over just the name and the
    // tutorial's progress.
    if (!world.ConvertedToWorldMap) {
        world.ConvertedToWorldMap = true;
        return main.DeepCopy();
    }
    UserResource fresh;
    fresh.RestaurantName = main.RestaurantName;
    fresh.TutorialStepInt = main.TutorialStepInt;
    fresh.TutorialStep = main.TutorialStep;
    fresh.TutorialStepComplete = main.TutorialStepComplete;
    return fresh;
}

/// Raises the ratings to those of the stage's lowest tier.
void CalculateTierStartScene()
{
    const WorldMapConfigLibData* stage = WorldMapController::CurrentStage();
    const TierLibData* lowest = stage ? GameData::Tier().GetTierLimitMin(stage->TierLimit) : nullptr;
    if (!lowest)
        return Log::Error("[CalculateTierStartScene]: The current stage has no tier");

    // The larger value wins, so a rating is never lowered: with a floor of 100, a rating of 40
    // becomes 100 and one of 120 stays.
    const auto raise = [](RESOURCE_CONSUMABLES rating, int64_t floor) {
        auto& resources = MainGame::UserResourceManager();
        resources.Set(rating, std::max(resources.GetResourceConsumableValue(rating), floor));
    };
    raise(RESOURCE_CONSUMABLES::FacilityRating, lowest->FacilityRating);
    raise(RESOURCE_CONSUMABLES::ServiceRating, lowest->ServiceRating);
    raise(RESOURCE_CONSUMABLES::MenuRating, lowest->MenuRating);
}

void ResetHistorySale()
{
    for (auto& [name, dish] : UserData::UserResource().MenuOwners)
        dish->HistorySale = 0;
}

// Finds the slot with the same type and key, creating the owner and the slot where they are
// missing. New ones get their type and index here; a slot that already exists is returned as it is
// and slotIndex is ignored.
FacilitySlot& SlotLike(UserResource& restaurant, const std::string& type, const std::string& key, int32_t slotIndex)
{
    if (!restaurant.FacilityOwnerSlotDict.Contains(type))
        restaurant.FacilityOwnerSlotDict.GetOrAdd(type).FacilityTypeString = type;
    RecordMap<FacilitySlot>& slots = restaurant.FacilityOwnerSlotDict.At(type).FacilitySlots;
    if (FacilitySlot* present = slots.Find(key))
        return *present;
    FacilitySlot& added = slots.GetOrAdd(key);
    added.FacilityTypeString = type;
    added.SlotIndex = slotIndex;
    return added;
}

} // namespace

void WorldMapController::CheckInitDefaultResource(const std::string& sceneName)
{
    WorldMapDataMain& world = UserData::WorldMapDataMain();
    WorldMapDataDetail& city = world.WorldMapDataDetailDict.GetOrAdd(sceneName);
    // A city that is already founded keeps its resources; only event facilities gained since are
    // merged in.
    if (city.IsAlreadyInitFirstTimeResource)
        return MergeFacilityEventToStore(true);

    city.MapName = world.CurrentMapName;
    city.StageName = world.CurrentStageName;
    // This replaces the whole record, so it has to come before the default rows are added; done
    // later, it would discard anything they had put there.
    city.UserResource = GetUserResource(world);
    for (const auto* row : WorldMapDefaultResourceConfigs::Instance->dataArray())
        MainGame::UserResourceManager().Add(
            GeneralResourceData(row->ResourceGroup, row->ResourceName, row->ResourceValue));
    // Set before SaveGame so that the flag is saved with the resources. Without it the next call
    // would replace the city's restaurant again.
    city.IsAlreadyInitFirstTimeResource = true;

    CalculateTierStartScene();
    MergeFacilityEventToStore(false);
    ResetHistorySale();
    MainGame::Utils().SaveGame(false);
}

// Copies event facilities owned in the main restaurant into the current scene's one, each at level
// 1. Those already present keep their level, so repeated calls add nothing twice.
void WorldMapController::MergeFacilityEventToStore(bool reloadFacilityUsing)
{
    UserResource& restaurant = MainGame::UserResourceManager().GetUserResourceByCurrentScene();
    // Built before the loops: the first build may convert the very slots that they go through.
    const GameDataFacility& facility = GameData::Facility();
    for (const auto& [type, owner] : UserData::UserResource().FacilityOwnerSlotDict) {
        for (const auto& [key, owned] : owner->FacilitySlots) {
            for (const std::string& name : owned->SlotFacilityDict.Keys()) {
                if (!facility.IsEventFacilityConfigDataFromName(name))
                    continue;
                FacilitySlot& slot = SlotLike(restaurant, type, key, owned->SlotIndex);
                // The choice in use follows only when the facility was newly added, so a later
                // visit doesn't override what was chosen here. While founding, the caller passes
                // false and the choice is left alone.
                if (slot.SlotFacilityDict.TryAdd(name, 1) && reloadFacilityUsing)
                    slot.FacilityNameUsing = owned->FacilityNameUsing;
            }
        }
    }
}

// Copies an older per-stage record to a key made of the map name alone. It acts only if the first
// exists and the second doesn't, so running it again changes nothing. The per-stage entry stays,
// and PreviousStageKey still builds keys of that form.
void WorldMapController::ProcessWorldMapDataRestore()
{
    WorldMapDataMain& world = UserData::WorldMapDataMain();
    RecordMap<WorldMapDataDetail>& cities = world.WorldMapDataDetailDict;
    const WorldMapDataDetail* perStage = cities.Find(PerStageKey(world.CurrentMapName, world.CurrentStageName));
    if (!perStage || cities.Contains(world.CurrentMapName))
        return;

    WorldMapDataDetail& city = cities.GetOrAdd(world.CurrentMapName);
    city.MapName = world.CurrentMapName;
    city.StageName = world.CurrentStageName;
    // Marks the copy as founded, so CheckInitDefaultResource merges into it under this key instead
    // of replacing it.
    city.IsAlreadyInitFirstTimeResource = true;
    city.UserResource = perStage->UserResource.DeepCopy();
}

} // namespace ct
