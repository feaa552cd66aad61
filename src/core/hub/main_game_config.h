/*
 * Declares a stateless set of queries over the design tables, with helpers that read the type and
 * slot out of a facility name. The single look-ups return pointers to rows and the group look-ups
 * return views of row pointers, so callers own nothing and must not keep a result longer than its
 * table. The stage methods also depend on which map and tier are current, so their answers change
 * as the player moves on.
 */
#pragma once

#include "data/general_resource_data.h"

#include <span>
#include <string>
#include <string_view>

namespace ct {

// Declared only by name to keep the table headers out of here. Code that reads a row's fields must
// include the header of its table.
struct CustomerConversationConfigsLibData;
struct FacilityConfigsLibData;
struct GeneralItemConfigsLibData;
struct ResourceConfigLibData;
struct SkinStaffConfigsLibData;
struct StaffConfigsLibData;
struct StorageItemConfigLibData;
struct WorldMapConditionLevelUpConfigLibData;
struct WorldMapConfigLibData;
struct WorldMapRewardLevelUpConfigLibData;

/// The look-ups in the live tables that many rules need. An absent key gives null, or no rows.
class MainGameConfig {
    // A view of pointers to rows, not of the rows themselves. It must stay the same type as the
    // RowSpan that the definitions return.
    template <class Row>
    using Rows = std::span<const Row* const>;

public:
    // Stands for a name without a '#', and for one whose slot is not a number.
    static constexpr int32_t kDefaultSlotIndex = 10101;

    // Uses both the group and the name of the resource; its value plays no part.
    const ResourceConfigLibData* GetResourceConfigLibDataFromResouceName(const GeneralResourceData& resourceData) const;
    const StorageItemConfigLibData* GetStorageItemConfigLibDataFromResourceName(std::string_view resourceName) const;
    const GeneralItemConfigsLibData* GetGeneralItemConfigsLibDataFromResourceName(std::string_view resourceName) const;
    // Takes the name with or without its slot.
    const FacilityConfigsLibData* GetFacilityConfigsLibData(std::string_view resourceName) const;
    // The first row in the type's group, whichever facility that is.
    const FacilityConfigsLibData* GetFirstFacilityConfigsLibDataFromeType(std::string_view facilityType) const;
    const StaffConfigsLibData* GetStaffConfigsLibData(std::string_view resourceName) const;
    const SkinStaffConfigsLibData* GetSkinStaffConfigsLibData(std::string_view skinName) const;
    // Tries the skin names first and the fragment items after them.
    const SkinStaffConfigsLibData* GetSkinStaffConfigsLibDataFromSkinNameOrFragment(
        std::string_view resourceName) const;
    Rows<SkinStaffConfigsLibData> GetSkinStaffConfigsLibDataByStaffName(std::string_view staffName) const;
    Rows<CustomerConversationConfigsLibData> GetCustomerConversationConfigsByCustomerName(
        std::string_view customerName) const;
    const WorldMapConfigLibData* GetWorldMapConfigLibData(std::string_view mapName, std::string_view stageName) const;
    // The first row whose TierLimit is this tier, on whichever map.
    const WorldMapConfigLibData* GetWorldMapConfigByTierType(std::string_view tierType) const;
    Rows<WorldMapRewardLevelUpConfigLibData> GetWorldMapRewardLevelUpConfigLibDatas(std::string_view rewardID) const;
    Rows<WorldMapConditionLevelUpConfigLibData> GetWorldMapConditionLevelUpConfigLibDatas(
        std::string_view condition) const;

    /// Of "HallTable1_02#10201" these give "HallTable1_02", 10201, "HallTable1" and true.
    std::string GetFacilityResourceNameSlot(std::string_view resourceName) const;
    int32_t GetFacilityResourceNameSlotIndex(std::string_view resourceName) const;
    std::string GetFacilityTypeStringFromResourceName(std::string_view resourceName) const;
    bool IsResourceMultiSlot(std::string_view resourceName) const;

    /// The current stage's extra income, as a fraction.
    float GetWorldMapIncome() const;
    /// A copy of the cost with the stage's surcharge, rounded down to hundreds. The event map has neither.
    [[nodiscard]] GeneralResourceData GetWorldMapFacilityCostUpgrade(GeneralResourceData cost, int32_t star) const;
    [[nodiscard]] GeneralResourceData GetWorldMapFoodCostUpgrade(GeneralResourceData cost, int32_t star) const;
};

} // namespace ct
