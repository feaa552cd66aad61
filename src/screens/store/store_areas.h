#pragma once

#include "core/rules/store_tabs.h"
#include "data/enums/restaurant.h"
#include "screens/store/store_provide_data.h"

namespace ct {

struct FacilityLevelConfigsLibData;
struct TierUnlockViewLibData;

/// A dining area that has to be cleaned out before it is furnished.
struct StoreArea {
    int32_t slotIndexClean = 0;
    /// Null when no tier guards it.
    const TierUnlockViewLibData* tierRequire = nullptr;
    /// The first stars of what is bought with it.
    std::vector<const FacilityLevelConfigsLibData*> facilityUnlock;
    FACILITY_TYPE lockType = FACILITY_TYPE::Unknown;

    bool IsTierPassed() const;
    bool IsOpen() const;
};

/// What the store's tabs stand for.
namespace StoreAreas {

constexpr int32_t kSlotsPerArea = 100;

/// A room's first area has the room's own sub-tab.
SUB_TAB SubTabOf(DiningArea area);
/// UNKNOWN for a slot that lies in no dining area.
SUB_TAB SubTabOf(std::string_view facilityType, int32_t slotIndex);
/// Unknown where the camera is to stay.
IN_VIEW RoomOf(STORE_TAB tab, SUB_TAB subVipTab);
/// Nothing for the street and the kitchen.
std::optional<StoreArea> AreaOf(STORE_TAB tab, SUB_TAB subTab);
std::vector<StoreProvideData> RowsOf(STORE_TAB tab, SUB_TAB subTab);

} // namespace StoreAreas
} // namespace ct
