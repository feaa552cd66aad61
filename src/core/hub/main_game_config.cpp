/*
 * Answers look-ups by key in the design tables, takes facility names apart, and works out the
 * income and costs of the current world map stage. Where a table has an index or a group for the
 * key, that is used; otherwise FirstWith walks the rows. The stage figures go through
 * CurrentMultipliers, which finds the row for the current tier, and the two cost methods hand
 * their percents to WithSurcharge.
 */
#include "core/hub/main_game_config.h"

#include "config/customer_tables.h"
#include "config/facility_tables.h"
#include "config/resource_tables.h"
#include "config/staff_tables.h"
#include "config/tier_tables.h"
#include "config/world_map_tables.h"
#include "core/game_data.h"
#include "core/rules/game_data_tier.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "platform/log.h"
#include "progression/world_map/world_map_controller.h"

#include <cmath>

namespace ct {
namespace {

// Walks the rows in table order, so the first match wins when several rows share the value.
template <class Row>
const Row* FirstWith(RowSpan<Row> rows, std::string Row::* field, std::string_view value)
{
    for (const Row* row : rows) {
        if (row->*field == value)
            return row;
    }
    return nullptr;
}

/// Null off the restaurant map.
const WorldMapResourceMultiplierLibData* CurrentMultipliers()
{
    // Callers take null to mean no extra income and an unchanged cost.
    if (WorldMapController::WorldMapTypeCurrent() != WorldMapType::GamePlay)
        return nullptr;
    const TierLibData* tier = GameData::Tier().TierAchievementDataInWorldMapLimit();
    return WorldMapResourceMultiplier::Instance->Index_TierType.Find(tier->TierType);
}

/// `percents` are those of star 2 and up.
GeneralResourceData WithSurcharge(GeneralResourceData cost, int32_t star, std::initializer_list<int32_t> percents)
{
    // A star below 2 or beyond the list has no surcharge. The lower bound is tested first, so the
    // index is never negative.
    const int32_t percent = star >= 2 && star - 2 < std::ssize(percents) ? percents.begin()[star - 2] : 0;
    const float factor = 1 + static_cast<float>(percent) / 100;
    // A cost of 1234 at star 3 with percents 10 and 20 takes the 20: 1234 * 1.2 is 1480.8, or 14
    // whole hundreds, which gives 1400. The rounding applies without a surcharge too, so 1250 at
    // star 1 becomes 1200, and anything that stays under 100 becomes 0.
    const float hundreds = std::floor(factor * static_cast<float>(cost.ValueLong()) / 100);
    // The product may be too large for int64_t, so both the conversion and the multiplication stop
    // at its limits.
    cost.SetValue(SaturatingMultiply<int64_t>(Saturate<int64_t>(hundreds), 100));
    return cost;
}

} // namespace

const ResourceConfigLibData* MainGameConfig::GetResourceConfigLibDataFromResouceName(
    const GeneralResourceData& resourceData) const
{
    const auto group = ResourceConfig::Instance->Group_GroupResource.Find(resourceData.ResourceGroup);
    const auto* row = FirstWith(group, &ResourceConfigLibData::ResourceName, resourceData.ResourceName);
    // Logged only when the group has rows but not this name. An unknown group gives null without a
    // message.
    if (!row && !group.empty()) {
        Log::Info("[GetResourceConfigLibDataFromResouceName] - Not exist resource: {} in ResourceConfig",
            resourceData.ResourceName);
    }
    return row;
}

const StorageItemConfigLibData* MainGameConfig::GetStorageItemConfigLibDataFromResourceName(
    std::string_view resourceName) const
{
    return StorageItemConfig::Instance->Index_ItemName.Find(resourceName);
}

const GeneralItemConfigsLibData* MainGameConfig::GetGeneralItemConfigsLibDataFromResourceName(
    std::string_view resourceName) const
{
    return GeneralItemConfigs::Instance->Index_ResourceName.Find(resourceName);
}

const FacilityConfigsLibData* MainGameConfig::GetFacilityConfigsLibData(std::string_view resourceName) const
{
    // The table is keyed by the name without its slot, so all the slots of a facility share one
    // row.
    return FacilityConfigs::Instance->Index_FacilityName.Find(GetFacilityResourceNameSlot(resourceName));
}

const FacilityConfigsLibData* MainGameConfig::GetFirstFacilityConfigsLibDataFromeType(
    std::string_view facilityType) const
{
    const auto group = FacilityConfigs::Instance->Group_FacilityType.Find(facilityType);
    return group.empty() ? nullptr : group.front();
}

const StaffConfigsLibData* MainGameConfig::GetStaffConfigsLibData(std::string_view resourceName) const
{
    return StaffConfigs::Instance->Index_StaffName.Find(resourceName);
}

const SkinStaffConfigsLibData* MainGameConfig::GetSkinStaffConfigsLibData(std::string_view skinName) const
{
    return SkinStaffConfigs::Instance->Index_SkinName.Find(skinName);
}

const SkinStaffConfigsLibData* MainGameConfig::GetSkinStaffConfigsLibDataFromSkinNameOrFragment(
    std::string_view resourceName) const
{
    // A skin's own name goes before a fragment's, so a text that matches both gives the skin of
    // that name.
    if (const auto* skin = GetSkinStaffConfigsLibData(resourceName))
        return skin;
    return FirstWith(SkinStaffConfigs::Instance->dataArray(), &SkinStaffConfigsLibData::SkinFragmentItem, resourceName);
}

RowSpan<SkinStaffConfigsLibData> MainGameConfig::GetSkinStaffConfigsLibDataByStaffName(std::string_view staffName) const
{
    return SkinStaffConfigs::Instance->Group_StaffName.Find(staffName);
}

RowSpan<CustomerConversationConfigsLibData> MainGameConfig::GetCustomerConversationConfigsByCustomerName(
    std::string_view customerName) const
{
    return CustomerConversationConfigs::Instance->Group_CustomerName.Find(customerName);
}

const WorldMapConfigLibData* MainGameConfig::GetWorldMapConfigLibData(
    std::string_view mapName, std::string_view stageName) const
{
    // Stage names are compared only within the map's group, so two maps may use the same stage
    // name.
    return FirstWith(
        WorldMapConfig::Instance->Group_MapName.Find(mapName), &WorldMapConfigLibData::StageName, stageName);
}

const WorldMapConfigLibData* MainGameConfig::GetWorldMapConfigByTierType(std::string_view tierType) const
{
    return FirstWith(WorldMapConfig::Instance->dataArray(), &WorldMapConfigLibData::TierLimit, tierType);
}

RowSpan<WorldMapRewardLevelUpConfigLibData> MainGameConfig::GetWorldMapRewardLevelUpConfigLibDatas(
    std::string_view rewardID) const
{
    return WorldMapRewardLevelUpConfig::Instance->Group_RewardLevelUpID.Find(rewardID);
}

RowSpan<WorldMapConditionLevelUpConfigLibData> MainGameConfig::GetWorldMapConditionLevelUpConfigLibDatas(
    std::string_view condition) const
{
    return WorldMapConditionLevelUpConfig::Instance->Group_ConditionLevelUpID.Find(condition);
}

std::string MainGameConfig::GetFacilityResourceNameSlot(std::string_view resourceName) const
{
    // Without a '#', find gives npos and substr then keeps the whole name.
    return std::string(resourceName.substr(0, resourceName.find('#')));
}

int32_t MainGameConfig::GetFacilityResourceNameSlotIndex(std::string_view resourceName) const
{
    if (!IsResourceMultiSlot(resourceName))
        return kDefaultSlotIndex;
    // The check above makes sure that there is a second part. Text there that is not a number is
    // logged and gives the default slot.
    const std::string slotText = Split(resourceName, '#')[1];
    const auto slotIndex = ParseNumber<int32_t>(slotText);
    if (!slotIndex)
        Log::Error("Can not parse slotIndex {}, please check!", slotText);
    return slotIndex.value_or(kDefaultSlotIndex);
}

std::string MainGameConfig::GetFacilityTypeStringFromResourceName(std::string_view resourceName) const
{
    // Cuts at the first '_' only. A name without one comes back whole, with its slot if it has
    // one.
    return std::string(resourceName.substr(0, resourceName.find('_')));
}

bool MainGameConfig::IsResourceMultiSlot(std::string_view resourceName) const
{
    return Contains(resourceName, "#");
}

float MainGameConfig::GetWorldMapIncome() const
{
    const auto* row = CurrentMultipliers();
    // An IncomePercent of 25 gives 0.25. Without a row there is no extra income.
    return row ? static_cast<float>(row->IncomePercent) / 100 : 0;
}

GeneralResourceData MainGameConfig::GetWorldMapFacilityCostUpgrade(GeneralResourceData cost, int32_t star) const
{
    const auto* row = CurrentMultipliers();
    // The two percents are for stars 2 and 3; a higher star pays none. Without a row the cost is
    // returned as it came, not even rounded.
    return row ? WithSurcharge(std::move(cost), star, {row->FacilityCostUpgradeLv2, row->FacilityCostUpgradeLv3})
               : cost;
}

GeneralResourceData MainGameConfig::GetWorldMapFoodCostUpgrade(GeneralResourceData cost, int32_t star) const
{
    const auto* row = CurrentMultipliers();
    if (!row)
        return cost;
    // Four percents here, for stars 2 to 5.
    return WithSurcharge(std::move(cost), star,
        {row->FoodCostUpgradeLv2, row->FoodCostUpgradeLv3, row->FoodCostUpgradeLv4, row->FoodCostUpgradeLv5});
}

} // namespace ct
