/*
 * Translates the store's tabs into dining areas, camera rooms and rows of furniture. The two
 * constant tables tie areas to rooms, and SubTabOf turns an area into its sub-tab, so the lookups
 * here search by sub-tab instead of storing a second mapping. AreaOf builds a StoreArea with its
 * cleaning slot, guarding tier and first purchases, which can then tell whether it is open. RowsOf
 * takes the types of a tab and keeps the slots that belong under the chosen sub-tab. Nothing is
 * cached, so each call reads the current map and game data.
 */
#include "screens/store/store_areas.h"

#include "config/facility_tables.h"
#include "core/game_data.h"
#include "core/rules/game_data_facility.h"
#include "core/rules/game_data_tier.h"
#include "data/enums/progression.h"
#include "data/user_data.h"
#include "data/world_map_records.h"
#include "framework/enum_helpers.h"

namespace ct {

bool StoreArea::IsTierPassed() const
{
    // An area without a tier counts as passed, which is why a false result guarantees that
    // tierRequire is not null.
    return !tierRequire || GameData::Tier().PassRequiredTier(tierRequire->TierName);
}

bool StoreArea::IsOpen() const
{
    // The slot's lock has the last word. Once it is off, owning the facility is enough even where
    // the tier is not passed, and passing the tier is enough without owning it.
    const GameDataFacility& facilities = GameData::Facility();
    return !facilities.CheckLockFromType(lockType, slotIndexClean)
        && (facilities.FacilityOwnerFromType(lockType) || IsTierPassed());
}

namespace StoreAreas {
namespace {

struct VipRoom {
    IN_VIEW view;
    /// New York's rooms are one area each, under the room's own name.
    DiningArea whole;
    // The order matters: the first entry stands for the whole room in SubTabOf and is the one New
    // York replaces.
    std::array<DiningArea, 3> areas;
    FACILITY_TYPE table;
    FACILITY_TYPE wall;
};

using enum DiningArea;

constexpr std::array kHallAreas{Hall1, Hall2, Hall3};
constexpr std::array kVipRooms{
    VipRoom{IN_VIEW::VIP1, VIP1, {VIP101, VIP102, VIP103}, FACILITY_TYPE::VIP1ChairTable, FACILITY_TYPE::VIP1Wall},
    VipRoom{IN_VIEW::VIP2, VIP2, {VIP201, VIP202, VIP203}, FACILITY_TYPE::VIP2ChairTable, FACILITY_TYPE::VIP2Wall},
    VipRoom{IN_VIEW::VIP3, VIP3, {VIP301, VIP302, VIP303}, FACILITY_TYPE::VIP3ChairTable, FACILITY_TYPE::VIP3Wall},
};

/// The first of the types is the one whose slot tells whether the area is open.
StoreArea MakeArea(DiningArea name, std::initializer_list<FACILITY_TYPE> types)
{
    // The list must not be empty, because its first type becomes lockType.
    const GameDataFacility& facilities = GameData::Facility();
    StoreArea area{facilities.GetSlotIndexFromRoom(ToString(name)),
        GameData::Tier().TierLibDataByUnlock(ToString(name)), {}, *types.begin()};
    // What is bought with the area is what this city furnishes it with.
    for (const FACILITY_TYPE type : types) {
        // A type with no model on this map, or a model with no row for level 1, is left out. The
        // list may therefore be shorter than the types given, or empty.
        const auto* model = facilities.GetFacilityConfigRequiredInMapCurrent(type);
        if (const auto* row = model ? facilities.FacilityLevelConfigDataFromName(model->FacilityName, 1) : nullptr)
            area.facilityUnlock.push_back(row);
    }
    return area;
}

StoreArea HallArea(SUB_TAB subTab)
{
    // A sub-tab that matches no hall area, UNKNOWN included, falls back to Hall1.
    const auto area = std::ranges::find(kHallAreas, subTab, [](DiningArea name) { return SubTabOf(name); });
    return MakeArea(area == kHallAreas.end() ? Hall1 : *area, {FACILITY_TYPE::HallTable1});
}

StoreArea VipArea(SUB_TAB subTab)
{
    // In New York only the first area swaps its name for the room's, so the slot and tier are
    // looked up under VIP1 instead of VIP101. The other areas keep their own names.
    const bool isNewYork = UserData::WorldMapDataMain().CurrentMapName == ToString(WorldMapRegionName::NewYork);
    for (const VipRoom& room : kVipRooms) {
        for (const DiningArea area : room.areas) {
            if (SubTabOf(area) == subTab)
                return MakeArea(isNewYork && area == room.areas.front() ? room.whole : area, {room.table, room.wall});
        }
    }
    // An unmatched sub-tab is retried as the first one. This ends only as long as some area in the
    // table maps to SUB1_TAB.
    return VipArea(SUB_TAB::SUB1_TAB);
}

bool IsListedUnder(STORE_TAB tab, SUB_TAB subTab, std::string_view type, int32_t slotIndex)
{
    if (tab != STORE_TAB::HALL_TAB && tab != STORE_TAB::VIP_TAB)
        return true;
    // UNKNOWN must be raised before the comparisons below, or an area's own rows would not match
    // it.
    subTab = std::max(subTab, SUB_TAB::SUB1_TAB);
    // What belongs to a whole room is listed with its first area.
    if (!FacilityGroupViewConfigs::Instance->Group_FacilityType.Contains(type))
        return subTab <= (tab == STORE_TAB::HALL_TAB ? SUB_TAB::SUB1_TAB : SUB_TAB::SUB3_TAB);
    // A grouped type whose slot has no row of its own is listed under every sub-tab; otherwise the
    // sub-tabs must be equal.
    const SUB_TAB own = SubTabOf(type, slotIndex);
    return own == SUB_TAB::UNKNOWN || own == subTab;
}

} // namespace

SUB_TAB SubTabOf(DiningArea area)
{
    // Only a room's first area is exchanged for the whole room, so VIP101 gets the sub-tab of VIP1
    // while VIP102 keeps its own number.
    const auto room = std::ranges::find(kVipRooms, area, [](const VipRoom& vip) { return vip.areas.front(); });
    // The remainder drops the part that tells hall from VIP. DiningArea::Hall itself leaves 0, and
    // the max below lifts any result under SUB1_TAB up to it.
    const int number = static_cast<int>(room == kVipRooms.end() ? area : room->whole) % static_cast<int>(Hall);
    return std::max(static_cast<SUB_TAB>(number), SUB_TAB::SUB1_TAB);
}

SUB_TAB SubTabOf(std::string_view facilityType, int32_t slotIndex)
{
    SUB_TAB subTab = SUB_TAB::UNKNOWN;
    // The loop does not stop at a match, so if several rows name the same slot, the last one
    // decides.
    for (const auto* row : FacilityGroupViewConfigs::Instance->Group_FacilityType.Find(facilityType)) {
        if (row->SlotIndex == slotIndex)
            subTab = SubTabOf(EnumHelpers<DiningArea>::Convert(row->GroupView));
    }
    return subTab;
}

IN_VIEW RoomOf(STORE_TAB tab, SUB_TAB subVipTab)
{
    switch (tab) {
    case STORE_TAB::UNKNOWN:
    case STORE_TAB::OUTSIDE_TAB: return IN_VIEW::Outside;
    case STORE_TAB::HALL_TAB: return IN_VIEW::Hall;
    case STORE_TAB::KITCHEN_TAB: return IN_VIEW::Kitchen;
    case STORE_TAB::VIP_TAB: {
        // Only a room's own sub-tab is matched. The sub-tab of a further area finds no room and
        // gives Unknown.
        const auto room = std::ranges::find(
            kVipRooms, std::max(subVipTab, SUB_TAB::SUB1_TAB), [](const VipRoom& vip) { return SubTabOf(vip.whole); });
        return room == kVipRooms.end() ? IN_VIEW::Unknown : room->view;
    }
    default: return IN_VIEW::Unknown;
    }
}

std::optional<StoreArea> AreaOf(STORE_TAB tab, SUB_TAB subTab)
{
    if (tab == STORE_TAB::HALL_TAB)
        return HallArea(subTab);
    if (tab == STORE_TAB::VIP_TAB)
        return VipArea(subTab);
    return std::nullopt;
}

std::vector<StoreProvideData> RowsOf(STORE_TAB tab, SUB_TAB subTab)
{
    const GameDataFacility& facilities = GameData::Facility();
    // Slots are grouped by whole hundreds. Slots 101, 102 and 201 give 1, 1 and 2, so the first
    // two are marked as multi-slot and 201 is not. The count includes the slot itself, hence more
    // than 1, and it runs over all slots of the type, not just the listed ones.
    const auto areaOf = [](int32_t slotIndex) { return slotIndex / kSlotsPerArea; };
    std::vector<StoreProvideData> rows;
    for (const FACILITY_TYPE type : facilities.StoreFacilityGroup(tab, subTab)) {
        const std::vector<int32_t> slots = facilities.GetFacilitySlotIndexListInMapCurrent(type);
        for (const int32_t slot : slots) {
            if (IsListedUnder(tab, subTab, ToString(type), slot))
                rows.push_back({.FacilityType = ToString(type),
                    .IsMultiSlot = std::ranges::count(slots, areaOf(slot), areaOf) > 1,
                    .SlotIndex = slot});
        }
    }
    return rows;
}

} // namespace StoreAreas
} // namespace ct
