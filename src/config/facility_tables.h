#pragma once

#include "config/table/config_table.h"

namespace ct {

/// The models on sale. A name is its kind, "_" and two digits.
struct FacilityConfigsLibData {
    int32_t Dummy = 0;
    std::string FacilityName;
    std::string Description;
    std::string FacilityType;
    std::string FacilitySetNames; // with "Default" in it for the store's own; any other is an event's set
    int32_t IsDefault = 0;
    FIELDS(Dummy, FacilityName, Description, FacilityType, FacilitySetNames, IsDefault)
};

struct FacilityConfigs final : ConfigTable<FacilityConfigs, FacilityConfigsLibData> {
    Index<&Row::FacilityName> Index_FacilityName{this};
    Group<&Row::FacilityType> Group_FacilityType{this};
    Group<&Row::FacilitySetNames> Group_FacilitySetNames{this};
};

/// The dining area of each slot.
struct FacilityGroupViewConfigsLibData {
    int32_t Dummy = 0;
    std::string FacilityType;
    int32_t SlotIndex = 0;
    std::string GroupView;
    FIELDS(Dummy, FacilityType, SlotIndex, GroupView)
};

struct FacilityGroupViewConfigs final : ConfigTable<FacilityGroupViewConfigs, FacilityGroupViewConfigsLibData> {
    Index<&Row::Dummy> Index_Dummy{this};
    Group<&Row::FacilityType> Group_FacilityType{this};
    Group<&Row::GroupView> Group_GroupView{this};
};

/// A model at a star. The price is that of reaching the star, and the rating is added on reaching it.
struct FacilityLevelConfigsLibData {
    int32_t Dummy = 0;
    std::string FacilityName;
    int32_t Star = 0;
    std::string CostResourceGroup;
    std::string CostResourceName;
    std::string CostResourceValue;
    int32_t FacilityRating = 0;
    std::string RequiredTierName;
    std::string RequiredFacilityName; // must be owned in the same slot index
    int32_t RequiredFacilityStar = 0;
    FIELDS(Dummy, FacilityName, Star, CostResourceGroup, CostResourceName, CostResourceValue, FacilityRating,
        RequiredTierName, RequiredFacilityName, RequiredFacilityStar)
};

struct FacilityLevelConfigs final : ConfigTable<FacilityLevelConfigs, FacilityLevelConfigsLibData> {
    Group<&Row::FacilityName> Group_FacilityName{this};
};

/// The bonuses of a model at a star.
struct FacilityPropertiesLibData {
    int32_t Dummy = 0;
    std::string FacilityName;
    int32_t Star = 0;
    std::string Properties;
    float ValueFloat = 0;
    FIELDS(Dummy, FacilityName, Star, Properties, ValueFloat)
};

struct FacilityProperties final : ConfigTable<FacilityProperties, FacilityPropertiesLibData> {
    Group<&Row::FacilityName> Group_FacilityName{this};
    Group<&Row::Properties> Group_Properties{this};
};

/// Extra rating for what stands in a slot.
struct FacilityRatingMultiplierConfigsLibData {
    int32_t Dummy = 0;
    std::string FacilityType;
    int32_t SlotIndex = 0;
    int32_t FacilityRatingMultiplierPercent = 0;
    FIELDS(Dummy, FacilityType, SlotIndex, FacilityRatingMultiplierPercent)
};

struct FacilityRatingMultiplierConfigs final
    : ConfigTable<FacilityRatingMultiplierConfigs, FacilityRatingMultiplierConfigsLibData> {
    Index<&Row::Dummy> Index_Dummy{this};
    Group<&Row::FacilityType> Group_FacilityType{this};
};

/// The kinds that are open in a stage; rewards of other kinds are replaced.
struct FacilityTypeInWorldMapConfigsLibData {
    std::string Index; // "Map.Stage"
    std::vector<std::string> FacilityTypeList;
    FIELDS(Index, FacilityTypeList)
};

struct FacilityTypeInWorldMapConfigs final
    : ConfigTable<FacilityTypeInWorldMapConfigs, FacilityTypeInWorldMapConfigsLibData> {
    Index<&Row::Index> Index_Index{this};
};

} // namespace ct
