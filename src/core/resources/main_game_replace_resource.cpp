/*
 * Swaps rewards for substitutes by way of two tables: FindConfig finds the row of the reward, and
 * its ReplaceGroupID leads to the rows of candidates. The CheckClaimed methods ask for ownership
 * first and then use the NoCheckClaimed path. A reward without a row or a usable candidate comes
 * back as it was, so a single reward gives at least one result. The list methods do this for each
 * entry and merge what comes out.
 */
#include "core/resources/main_game_replace_resource.h"

#include "config/facility_tables.h"
#include "config/resource_tables.h"
#include "core/game_data.h"
#include "core/hub/main_game_config.h"
#include "core/main_game.h"
#include "core/rules/game_data_facility.h"
#include "core/rules/game_data_menu.h"
#include "core/rules/game_data_skin_staff.h"
#include "core/rules/game_data_staff.h"
#include "data/user_data.h"
#include "data/world_map_records.h"
#include "online/profile/user_profile_controller.h"
#include "platform/log.h"

#include <algorithm>

namespace ct {

namespace {

using Resources = MainGameReplaceResource::Resources;

Resources ReplaceAndMerge(const Resources& resources, const auto& replace)
{
    OrderedMap<std::string, GeneralResourceData> merged;
    for (const GeneralResourceData& resource : resources) {
        for (const GeneralResourceData& result : replace(resource)) {
            // The group is part of the key, so equal names in different groups stay apart. Two
            // results of the same key with 50 and 30 become one entry of 80.
            const std::string key = result.ResourceGroup + "." + result.ResourceName;
            if (GeneralResourceData* entry = merged.Find(key))
                entry->SetValue(SaturatingAdd(entry->ValueLong(), result.ValueLong()));
            else
                merged.Set(key, result);
        }
    }
    return merged.Values();
}

} // namespace

// Amounts can pile up, so they have no need of a substitute; the other groups are things that are
// owned or not.
bool MainGameReplaceResource::IsResourceTypeCanReplace(const GeneralResourceData& resource) const
{
    return resource.ResourceGroup != ToString(RESOURCE_GROUP::Consumables)
        && resource.ResourceGroup != ToString(RESOURCE_GROUP::ResourceStorage);
}

bool MainGameReplaceResource::IsResourceAlreadyOwned(const GeneralResourceData& resource) const
{
    const std::string& name = resource.ResourceName;
    // Each group asks its own records, and a facility counts as owned from its first star. A group
    // without a case, such as SkinFragmentStaff, is reported as not owned.
    switch (resource.Group()) {
    case RESOURCE_GROUP::Facility: return GameData::Facility().FacilityOwnerStar(name) > 0;
    case RESOURCE_GROUP::Staff: return GameData::Staff().StaffOwnerByName(name) != nullptr;
    case RESOURCE_GROUP::Menu: return GameData::Menu().MenuOwnerByName(name) != nullptr;
    case RESOURCE_GROUP::SkinStaff: return GameData::SkinStaff().SkinOwners(name);
    case RESOURCE_GROUP::Avatar: return UserProfileController::FrameAvatar().IsUnlockedAvatar(name);
    case RESOURCE_GROUP::Frame: return UserProfileController::FrameAvatar().IsUnlockedFrame(name);
    case RESOURCE_GROUP::Consumables: Log::Warning("This check will be error when Consumable!"); return false;
    default: return false;
    }
}

bool MainGameReplaceResource::IsResourceNeedToReplaceNotOpenInMap(const GeneralResourceData& resource) const
{
    if (resource.Group() != RESOURCE_GROUP::Facility)
        return false;
    const WorldMapDataMain& map = UserData::WorldMapDataMain();
    // The index is keyed by map and stage together, joined with a dot.
    const auto* stage
        = FacilityTypeInWorldMapConfigs::Instance->Index_Index.Find(map.CurrentMapName + "." + map.CurrentStageName);
    const auto* facility = FacilityConfigs::Instance->Index_FacilityName.Find(resource.ResourceName);
    // If either row is missing the answer is false, so a gap in the tables does not mark the
    // facility for replacement.
    return stage && facility && std::ranges::count(stage->FacilityTypeList, facility->FacilityType) == 0;
}

Resources MainGameReplaceResource::ReplaceResourceCheckClaimed(const GeneralResourceData& resource) const
{
    // The type is tested first because the ownership check logs a warning for consumables.
    if (IsResourceTypeCanReplace(resource) && IsResourceAlreadyOwned(resource))
        return ReplaceResourceNoCheckClaimed(resource);
    return {resource};
}

Resources MainGameReplaceResource::ReplaceResourceNoCheckClaimed(const GeneralResourceData& resource) const
{
    const auto* config = IsResourceTypeCanReplace(resource) ? FindConfig(resource) : nullptr;
    if (!config)
        return {resource};

    Resources substitutes;
    // Rows that share the group id are all candidates, so one reward can turn into several
    // substitutes.
    for (const auto* row : ReplaceResourceGroupConfig::Instance->Group_ReplaceGroupID.Find(config->ReplaceGroupID)) {
        const GeneralResourceData candidate(
            row->ReplaceResourceGroup, row->ReplaceResourceName, row->ReplaceResourceValue);
        if (!IsResourceTypeCanReplace(candidate) || IsResourceAlreadyOwned(candidate))
            substitutes.push_back(CalculateResourceValueAfterReplace(resource, candidate));
    }
    return substitutes.empty() ? Resources{resource} : substitutes;
}

Resources MainGameReplaceResource::ReplaceResourceListCheckClaimed(const Resources& resources) const
{
    return ReplaceAndMerge(resources, [this](const auto& resource) { return ReplaceResourceCheckClaimed(resource); });
}

Resources MainGameReplaceResource::ReplaceResourceListNoCheckClaimed(const Resources& resources) const
{
    return ReplaceAndMerge(resources, [this](const auto& resource) { return ReplaceResourceNoCheckClaimed(resource); });
}

const ReplaceResourceConfigLibData* MainGameReplaceResource::FindConfig(const GeneralResourceData& resource) const
{
    // Rows are matched by the name that the config maps this one to, not by the raw resource name.
    // The group must match as text, and the first fitting row wins.
    const std::string name = MainGame::Config().GetFacilityResourceNameSlot(resource.ResourceName);
    for (const auto* row : ReplaceResourceConfig::Instance->dataArray()) {
        if (row->ResourceGroup == resource.ResourceGroup && row->ResourceName == name)
            return row;
    }
    return nullptr;
}

// The substitute's value is the amount for one unit of the reward: 3 granted at 50 each give 150.
// If either value does not parse as a number, the substitute keeps its own.
GeneralResourceData MainGameReplaceResource::CalculateResourceValueAfterReplace(
    const GeneralResourceData& granted, const GeneralResourceData& substitute) const
{
    const auto count = ParseNumber<float>(granted.ResourceValue);
    const auto each = ParseNumber<float>(substitute.ResourceValue);
    GeneralResourceData result = substitute;
    // The product is saturated, so a huge one stays within the range of int64_t.
    if (count && each)
        result.SetValue(Saturate<int64_t>(*count * *each));
    return result;
}

} // namespace ct
