#pragma once

#include "data/record.h"
#include "engine/base/date_time.h"

namespace ct {

/// Progress that belongs to no other record.
struct SingleParams : Record<SingleParams> {
    Masked<int64_t> FirstTimePlayGameTimestamp;
    Masked<int32_t> DayTimestamp; ///< UTC day number of the last change of day.
    Masked<bool> AlreadyBoughtStarterPackage;
    Masked<bool> AlreadyBoughtSkipAdsPackage;
    std::string StaffDropItem; ///< What the staff dropped today.
    std::string StorageData; ///< The state of the flavour trees.
    Masked<int32_t> Sensitivity = 60;
    Masked<int64_t> NextActivateSkillsAdsTimestamp;
    MaskedMap<int32_t> SettingData; ///< By the switch's name, and 0 is on.
    std::string countryCode;
    Masked<int64_t> LastVisitorAdsWatchedTimestamp;
    Masked<int32_t> StoreRating; ///< Stars given, or 0.
    std::vector<std::string> NeedToSyncList; ///< What has yet to reach the server.
    Masked<int64_t> LastTimeChangeMapTimestamp;
    MaskedMap<int64_t> ChangeMapTimestampDict; ///< By stage, such as "NewYork.Stage2".
    Masked<int64_t> LastCashCatSupplyTimestamp;
    Masked<int64_t> LastEnergyCatSupplyTimestamp;
    Masked<int64_t> LastEventCurrencyCatSupplyTimestamp;
    FIELDS(FirstTimePlayGameTimestamp, DayTimestamp, AlreadyBoughtStarterPackage, AlreadyBoughtSkipAdsPackage,
        StaffDropItem, StorageData, Sensitivity, NextActivateSkillsAdsTimestamp, SettingData, countryCode,
        LastVisitorAdsWatchedTimestamp, StoreRating, NeedToSyncList, LastTimeChangeMapTimestamp, ChangeMapTimestampDict,
        LastCashCatSupplyTimestamp, LastEnergyCatSupplyTimestamp, LastEventCurrencyCatSupplyTimestamp)
};

/// The developer panel's shift of the clock, in seconds.
struct WrenkoParams : Record<WrenkoParams> {
    Masked<bool> UseAdditionalTime = true;
    Masked<int64_t> AdditionalTime;
    FIELDS(UseAdditionalTime, AdditionalTime)
};

/// What the game's clock counts from. The integers are seconds since the machine booted.
struct TimeData : Record<TimeData> {
    Masked<int64_t> FirstGetTimeSystem; ///< 0 until the clock is set up.
    Masked<int64_t> CurrentGetTimeSystem;
    DateTime FirstCheckDateTime;
    MaskedList<int64_t> TimeSystemRestartDeviceList; ///< The seconds that each reboot took off that count.
    DateTime LastSavedDateTime;
    Masked<int64_t> LastSavedTickFromSystem;
    FIELDS(FirstGetTimeSystem, CurrentGetTimeSystem, FirstCheckDateTime, TimeSystemRestartDeviceList, LastSavedDateTime,
        LastSavedTickFromSystem)
};

} // namespace ct
