#pragma once

#include "core/rules/store_tabs.h"
#include "data/enums/restaurant.h"
#include "data/general_resource_data.h"
#include "framework/key_name.h"

namespace ct {

struct FacilityConfigsLibData;
struct FacilityLevelConfigsLibData;
struct FacilityOwnerSlot;
struct FacilityPropertiesLibData;
struct FacilitySlot;

/// One model that stands in a room; the scene makes an entity of each.
struct FacilityPlacement {
    IN_VIEW View = IN_VIEW::Unknown;
    FACILITY_TYPE Type = FACILITY_TYPE::Unknown;
    std::string Name;
    int32_t SlotIndex = 0;
};

/// The furniture and fittings of the restaurant on screen: what is held in each slot, what that costs and yields.
/// A `type` is a FACILITY_TYPE or its name, a `name` a model such as "HallTable1_02", and a `resourceName` a model with
/// an optional "#slot". Nothing here tests funds or saves: callers do. Each group has its source file in facility/.
class GameDataFacility {
public:
    using LevelRow = FacilityLevelConfigsLibData;

    /// The first slot of a kind, and the only one of most. The hundreds name the dining area.
    static constexpr int32_t kFirstSlot = 10101;

    /// Brings an old save up to date.
    GameDataFacility();

    // Ownership. What is not held gives null, false or 0.
    FacilityOwnerSlot* FacilityOwnerFromTypeString(std::string_view type) const;
    FacilityOwnerSlot* FacilityOwnerFromType(FACILITY_TYPE type) const;
    FacilitySlot* FacilitySlotFromType(KeyName type, int32_t slotIndex) const;
    /// True for the empty name.
    bool FacilityOwnerByName(int32_t slotIndex, std::string_view name) const;
    int32_t FacilityOwnerStar(std::string_view resourceName) const;
    bool PassRequiredFacility(int32_t slotIndex, std::string_view requiredName, int32_t requireStar = 1) const;
    /// Goes by the model in use.
    bool StaffPassRequiredFacility(std::string_view type, int32_t slotIndex, int32_t requireStar) const;
    /// True while locked. The city's default model opens a slot, and so does an event's unless it is a table.
    bool CheckLockFromType(FACILITY_TYPE type, int32_t slotIndex = kFirstSlot) const;
    bool IsVIPUnlockedFromOldVersionSingleMap(IN_VIEW view) const;

    // The catalogue. A missing row gives null.
    const LevelRow* FacilityLevelConfigDataFromName(std::string_view name, int32_t star) const;
    bool IsMaxLevel(std::string_view name, int32_t star) const;
    std::string GetFacilityNameDefaultInMapCurrent(KeyName type) const;
    bool IsFacilityConfigDataContainFromName(std::string_view name) const;
    bool IsEventFacilityConfigDataFromName(std::string_view name) const;
    const FacilityConfigsLibData* GetFacilityConfigRequiredInMapCurrent(KeyName type) const;
    const LevelRow* FirstFacilityLevelConfigDataFromType(KeyName type) const;
    /// The first stars of the store's own models; none of them is null.
    std::vector<const LevelRow*> FacilityLevelConfigDataDefaultFromType(KeyName type) const;
    std::vector<const FacilityPropertiesLibData*> FacilityPropertiesData(std::string_view name) const;
    int32_t GetFacilityRating(const LevelRow& row, int32_t slotIndex = kFirstSlot) const;
    int32_t IncreaseOfflineIncomeOwner(std::string_view name, int32_t star) const;
    /// Whether its event can still hand it out.
    bool HasCollectInEvent(std::string_view name) const;
    /// The price of reaching the row's star by an upgrade, with the stage's surcharge.
    GeneralResourceData GetUpgradeCost(const LevelRow& row) const;

    // Purchases.
    /// An empty name stands for the type and `extendName`. `force` skips every charge and reward.
    void UnlockedFacility(int32_t slotIndex, KeyName type, std::string_view name = {}, bool force = false,
        bool loadUI = false, std::string_view extendName = "_01", bool free = false, bool showTooltipRating = true);
    /// A reward, free of charge.
    void CollectFacility(KeyName type, std::string_view resourceName);
    bool CanUpgradeFacility(std::string_view name, int32_t currentStar) const;
    /// `star` is the one to reach. Null when nothing changed.
    FacilitySlot* UpgradeFacility(int32_t slotIndex, KeyName type, std::string_view name, int32_t star);
    /// Does not tell the scene. Null when the slot does not hold the model.
    FacilitySlot* ActiveFacilityUsing(int32_t slotIndex, KeyName type, std::string_view name);
    void ActiveFacilityFullSetNames(std::string_view setName);
    void ActiveFacilityUsingSets(KeyName type, std::string_view name);

    // Bonuses.
    /// A fraction, from the models in use. `tableID` limits it to one type.
    float GetPropertiesPercent(FACILITY_PROPERTIES property, std::string_view tableID = {}) const;
    int32_t GetDirtyDishLimit() const;
    int32_t GetDirtyDishLimitFromFacilityName(std::string_view name) const;
    float GetWashingSpeed() const;
    /// Guests begin to lose patience once the hall has four tables.
    bool IsActiveCustomerWaitingCounter();

    // Areas, store tabs and notices. A `room` is such as "Hall2" or "VIP103".
    int32_t GetSlotIndexFromRoom(std::string_view room) const;
    IN_VIEW GetViewFromRoom(std::string_view room) const;
    IN_VIEW EntityGroupInView(KeyName name) const;
    std::vector<FACILITY_TYPE> GetFacilityGroup(IN_VIEW view) const;
    std::vector<FACILITY_TYPE> StoreFacilityGroup(IN_VIEW view) const { return GetFacilityGroup(view); }
    std::vector<FACILITY_TYPE> StoreFacilityGroup(STORE_TAB tab, SUB_TAB subTab = SUB_TAB::UNKNOWN) const;
    SessionStore EntityGroupInStoreTab(KeyName type, int32_t slotIndex = kFirstSlot) const;
    std::vector<int32_t> GetFacilitySlotIndexListInMapCurrent(KeyName type) const;
    std::vector<FacilityPlacement> FacilityEntityUsing(IN_VIEW view, DiningArea area = DiningArea::Unknown) const;
    bool HallGroupActive() const;
    bool IsActiveVIP1() const;
    bool IsActiveVIP2() const;
    bool IsActiveVIP3() const;
    /// False while there is no scene.
    bool IsViewCleaned(IN_VIEW view, int32_t slotIndex) const;
    bool CheckHasUnlockFacilityInView(IN_VIEW view, int32_t slotIndex = kFirstSlot) const;
    bool CheckHasUpgradeFacilityInView(IN_VIEW view, int32_t slotIndex = kFirstSlot) const;
    static bool IsHallTable(FACILITY_TYPE type);
    static bool IsHallTable(std::string_view type);
    static bool IsVIPTable(FACILITY_TYPE type);
    static bool IsFacilityFloor(FACILITY_TYPE type);
    static bool IsFacilityWall(FACILITY_TYPE type);

    // Migrations of the main restaurant. Each is safe to repeat.
    static void CheckConvertOldToNewData();
    static void CheckConvertDataToMultiSlot();
    static void CheckConvertSlotIndexFrom1DigitTo5Digit();
    /// The oldest saves number the types from 0, without gaps.
    static FACILITY_TYPE ConvertOldToNew(FACILITY_TYPE oldType);
    static bool IsMatchPatternHallTable(std::string_view key);
    static std::string ReplacePatternHallTable(std::string_view key, std::string_view replaceString);

private:
    bool CacheActiveCustomerWaitingCounter = false;
};

} // namespace ct
