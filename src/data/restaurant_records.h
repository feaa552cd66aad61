#pragma once

#include "data/enums/restaurant.h"
#include "data/record.h"

namespace ct {

/// How old saves held the facilities of one type. Read only to move them into slots.
struct FacilityOwner : Record<FacilityOwner> {
    FACILITY_TYPE FacilityType = FACILITY_TYPE::Unknown; ///< In an older numbering: go by FacilityTypeString.
    std::string FacilityTypeString;
    std::string FacilityName;
    MaskedList<int32_t> Owners; ///< Older still: three values for each facility, one a star.
    Masked<int32_t> Using;
    MaskedMap<int32_t> FacilityOwnerDict; ///< Stars by item name.
    std::string FacilityNameUsing;
    Masked<bool> ConvertedData; ///< Owners has been moved into FacilityOwnerDict.
    FIELDS(FacilityType, FacilityTypeString, FacilityName, Owners, Using, FacilityOwnerDict, FacilityNameUsing,
        ConvertedData)
};

/// One place in the restaurant, which shows one of the facilities bought for it.
struct FacilitySlot : Record<FacilitySlot> {
    FACILITY_TYPE FacilityType = FACILITY_TYPE::Unknown; ///< In an older numbering: go by FacilityTypeString.
    std::string FacilityTypeString;
    Masked<int32_t> SlotIndex = 10101;
    MaskedMap<int32_t> SlotFacilityDict; ///< Stars by item name, such as "HallTable1_01".
    std::string FacilityNameUsing;
    FIELDS(FacilityType, FacilityTypeString, SlotIndex, SlotFacilityDict, FacilityNameUsing)
};

/// The slots of one type of facility.
struct FacilityOwnerSlot : Record<FacilityOwnerSlot> {
    FACILITY_TYPE FacilityType = FACILITY_TYPE::Unknown; ///< In an older numbering: go by FacilityTypeString.
    std::string FacilityTypeString;
    RecordMap<FacilitySlot> FacilitySlots; ///< By slot index, in decimal.
    FIELDS(FacilityType, FacilityTypeString, FacilitySlots)
};

struct MenuOwner : Record<MenuOwner> {
    std::string FoodName;
    Masked<int32_t> Star;
    Masked<int32_t> HistorySale; ///< How many were sold.
    FIELDS(FoodName, Star, HistorySale)
};

struct StaffOwner : Record<StaffOwner> {
    std::string StaffName;
    Masked<int32_t> Star;
    FIELDS(StaffName, Star)
};

struct SkinsStaffOwner : Record<SkinsStaffOwner> {
    std::string StaffName;
    std::vector<std::string> SkinsOwners;
    MaskedMap<int32_t> SkinsFragmentOwners;
    std::string SkinUsing;
    FIELDS(StaffName, SkinsOwners, SkinsFragmentOwners, SkinUsing)
};

/// A customer who has been met.
struct CustomerCollection : Record<CustomerCollection> {
    std::string CustomerName;
    std::vector<std::string> StoryProgress;
    FIELDS(CustomerName, StoryProgress)
};

/// The merge board, and the gift cat's count of tables.
struct Storage : Record<Storage> {
    Masked<int32_t> TablesServed;
    Masked<int32_t> TablesServedReward; ///< Tables to serve for the next gift, or 0 when none is due.
    std::vector<std::string> Inventory; ///< The item on each square of the board, or "".
    MaskedMap<int64_t> ResourceStorage; ///< By RESOURCE_STORAGE name.
    Masked<int32_t> GiftCatClaimedToDay;
    FIELDS(TablesServed, TablesServedReward, Inventory, ResourceStorage, GiftCatClaimedToDay)
};

struct OfflineTime : Record<OfflineTime> {
    Masked<int64_t> OfflineTimestamp; ///< When absence was last counted.
    Masked<int32_t> OfflineMins; ///< Not yet collected.
    FIELDS(OfflineTimestamp, OfflineMins)
};

/// One restaurant. Each city and the seasonal event have their own beside the main one.
struct UserResource : Record<UserResource> {
    std::string RestaurantName = "Pizza";
    Masked<int32_t> LevelID = 1;
    Masked<int32_t> TutorialStepInt = 1;
    std::string TutorialStep = "FirstStart";
    std::vector<std::string> TutorialStepComplete;
    Masked<int64_t> OrderNumber; ///< Tables served and cleaned.
    Masked<int32_t> OfflineIncomeOwners;
    MaskedMap<int64_t> ResourceConsumable; ///< By RESOURCE_CONSUMABLES name.
    RecordList<FacilityOwner> FacilityOwners;
    RecordMap<FacilityOwnerSlot> FacilityOwnerSlotDict; ///< By FACILITY_TYPE name.
    RecordMap<StaffOwner> StaffOwners;
    RecordMap<SkinsStaffOwner> SkinsStaffOwners; ///< By staff name.
    RecordMap<MenuOwner> MenuOwners;
    RecordMap<CustomerCollection> CustomerCollections;
    ct::Storage Storage;
    ct::OfflineTime OfflineTime;
    Masked<int32_t> VisitorAdsLevel = 1;
    FIELDS(RestaurantName, LevelID, TutorialStepInt, TutorialStep, TutorialStepComplete, OrderNumber,
        OfflineIncomeOwners, ResourceConsumable, FacilityOwners, FacilityOwnerSlotDict, StaffOwners, SkinsStaffOwners,
        MenuOwners, CustomerCollections, Storage, OfflineTime, VisitorAdsLevel)
};

} // namespace ct
