#pragma once

#include "config/table/config_table.h"

namespace ct {

/// The restaurant's levels, ascending: the ratings that reach each, and what it sets.
struct TierLibData {
    std::string TierName;
    std::string Description;
    std::string TierType;
    int32_t Level = 0;
    int32_t FacilityRating = 0;
    int32_t ServiceRating = 0;
    int32_t MenuRating = 0;
    int32_t OfflineIncomeTime = 0; // minutes
    int32_t OfflineIncomeCash = 0; // a minute
    int32_t BillIncomePercent = 0;
    int32_t CustomerArrivalsIncreasePercent = 0;
    int32_t CustomerQueueTime = 0; // seconds
    int32_t MinDishesPerNPC = 0;
    int32_t MaxDishesPerNPC = 0;
    int64_t CashSupply = 0;
    int32_t GiftCatTablesMaxPerDay = 0;
    int32_t WaitSpot = 0;
    FIELDS(TierName, Description, TierType, Level, FacilityRating, ServiceRating, MenuRating, OfflineIncomeTime,
        OfflineIncomeCash, BillIncomePercent, CustomerArrivalsIncreasePercent, CustomerQueueTime, MinDishesPerNPC,
        MaxDishesPerNPC, CashSupply, GiftCatTablesMaxPerDay, WaitSpot)
};

struct Tier final : ConfigTable<Tier, TierLibData> {
    Index<&Row::TierName> Index_TierName{this};
    Group<&Row::TierType> Group_TierType{this};
};

/// The rooms and areas that a tier opens. The first row whose text contains a name is the one.
struct TierUnlockViewLibData {
    std::string TierName;
    std::string Unlock;
    FIELDS(TierName, Unlock)
};

struct TierUnlockView final : ConfigTable<TierUnlockView, TierUnlockViewLibData> {
    Index<&Row::TierName> Index_TierName{this};
};

} // namespace ct
