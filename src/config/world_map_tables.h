#pragma once

#include "config/table/config_table.h"

namespace ct {

/// The stages, in the order of play.
struct WorldMapConfigLibData {
    int32_t Index = 0;
    std::string MapName;
    std::string MapNameLocalize;
    std::string StageName;
    std::string StageLocalize;
    std::string NextMapName;
    std::string NextStageName;
    std::string TierLimit;
    std::string RequirementUnlock; // the room that must be cleaned before moving on
    std::string ConditionLevelUpID;
    std::string RewardLevelUpID;
    std::string ResourceGeneralIconName;
    FIELDS(Index, MapName, MapNameLocalize, StageName, StageLocalize, NextMapName, NextStageName, TierLimit,
        RequirementUnlock, ConditionLevelUpID, RewardLevelUpID, ResourceGeneralIconName)
};

struct WorldMapConfig final : ConfigTable<WorldMapConfig, WorldMapConfigLibData> {
    Index<&Row::Index> Index_Index{this};
    Group<&Row::MapName> Group_MapName{this};
};

/// What leaving a stage costs.
struct WorldMapConditionLevelUpConfigLibData {
    std::string Dummy;
    std::string ConditionLevelUpID;
    std::string ResourceGroup;
    std::string ResourceName;
    std::string ResourceValue;
    FIELDS(Dummy, ConditionLevelUpID, ResourceGroup, ResourceName, ResourceValue)
};

struct WorldMapConditionLevelUpConfig final
    : ConfigTable<WorldMapConditionLevelUpConfig, WorldMapConditionLevelUpConfigLibData> {
    Index<&Row::Dummy> Index_Dummy{this};
    Group<&Row::ConditionLevelUpID> Group_ConditionLevelUpID{this};
};

/// What leaving a stage gives, and notes on what it opens.
struct WorldMapRewardLevelUpConfigLibData {
    std::string Dummy;
    std::string RewardLevelUpID;
    std::string ResourceGroup;
    std::string ResourceName;
    std::string ResourceValue;
    FIELDS(Dummy, RewardLevelUpID, ResourceGroup, ResourceName, ResourceValue)
};

struct WorldMapRewardLevelUpConfig final
    : ConfigTable<WorldMapRewardLevelUpConfig, WorldMapRewardLevelUpConfigLibData> {
    Index<&Row::Dummy> Index_Dummy{this};
    Group<&Row::RewardLevelUpID> Group_RewardLevelUpID{this};
};

/// What the restaurant of the current city starts with.
struct WorldMapDefaultResourceConfigsLibData {
    std::string Dummy;
    std::string ResourceGroup;
    std::string ResourceName;
    std::string ResourceValue;
    FIELDS(Dummy, ResourceGroup, ResourceName, ResourceValue)
};

struct WorldMapDefaultResourceConfigs final
    : ConfigTable<WorldMapDefaultResourceConfigs, WorldMapDefaultResourceConfigsLibData> {
    Index<&Row::Dummy> Index_Dummy{this};
};

/// The staff, customers, dish kinds and facility slots of the current city.
struct WorldMapResourceConfigLibData {
    std::string Dummy;
    std::string ResourceGroup;
    std::string ResourceType;
    int32_t TotalSlots = 0;
    std::vector<int32_t> SlotIndexList;
    FIELDS(Dummy, ResourceGroup, ResourceType, TotalSlots, SlotIndexList)
};

struct WorldMapResourceConfig final : ConfigTable<WorldMapResourceConfig, WorldMapResourceConfigLibData> {
    Index<&Row::Dummy> Index_Dummy{this};
};

/// The income bonus and the surcharges of a tier type, in percent.
struct WorldMapResourceMultiplierLibData {
    std::string TierType;
    int32_t IncomePercent = 0;
    int32_t FacilityCostUpgradeLv2 = 0;
    int32_t FacilityCostUpgradeLv3 = 0;
    int32_t FoodCostUpgradeLv2 = 0;
    int32_t FoodCostUpgradeLv3 = 0;
    int32_t FoodCostUpgradeLv4 = 0;
    int32_t FoodCostUpgradeLv5 = 0;
    FIELDS(TierType, IncomePercent, FacilityCostUpgradeLv2, FacilityCostUpgradeLv3, FoodCostUpgradeLv2,
        FoodCostUpgradeLv3, FoodCostUpgradeLv4, FoodCostUpgradeLv5)
};

struct WorldMapResourceMultiplier final : ConfigTable<WorldMapResourceMultiplier, WorldMapResourceMultiplierLibData> {
    Index<&Row::TierType> Index_TierType{this};
};

} // namespace ct
