/*
 * Ties facility types, room names and store tabs to the views of a restaurant, and answers what
 * stands in a view and whether something there can be unlocked or upgraded. Two constant tables
 * carry the fixed knowledge: kRooms gives a room its slot and view, kViewTabs gives a view its
 * place in the store. Types are matched to views by their text, so the spelling of the enum names
 * matters here. The unlock and upgrade checks ask the running scene whether the area is open
 * before they go through the view's types, and they stop at the first hit.
 */
#include "config/facility_tables.h"
#include "core/game_data.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_facility.h"
#include "core/rules/game_data_tier.h"
#include "core/rules/purchase_reports.h"
#include "core/rules/row_queries.h"
#include "core/scene_link.h"
#include "framework/enum_helpers.h"

#include <algorithm>

namespace ct {
namespace {

// Dividing a slot index by this leaves its area: 10101 and 10199 both give 101, while 10201 gives
// 102.
constexpr int32_t kSlotsPerArea = 100;

struct Room {
    std::string_view name;
    // The defaults are what FindRoom answers for an unknown name: slot 0 in no view.
    int32_t slotIndex = 0;
    IN_VIEW view = IN_VIEW::Unknown;
};

// A slot index alone does not tell rooms apart, since Hall1, VIP1 and VIP201 all have 10101; it
// has to go together with the view. VIP1 and VIP101 are two names for the same place.
constexpr Room kRooms[] = {
    {"Hall1", 10101, IN_VIEW::Hall},
    {"Hall2", 10201, IN_VIEW::Hall},
    {"Hall3", 10301, IN_VIEW::Hall},
    {"VIP1", 10101, IN_VIEW::VIP1},
    {"VIP2", 10101, IN_VIEW::VIP2},
    {"VIP3", 10101, IN_VIEW::VIP3},
    {"VIP101", 10101, IN_VIEW::VIP1},
    {"VIP102", 10201, IN_VIEW::VIP1},
    {"VIP103", 10301, IN_VIEW::VIP1},
    {"VIP201", 10101, IN_VIEW::VIP2},
    {"VIP202", 10201, IN_VIEW::VIP2},
    {"VIP203", 10301, IN_VIEW::VIP2},
    {"VIP301", 10101, IN_VIEW::VIP3},
    {"VIP302", 10201, IN_VIEW::VIP3},
    {"VIP303", 10301, IN_VIEW::VIP3},
};

/// Where the store lists a view. A VIP room has a sub-tab for each of its areas.
struct ViewTabs {
    IN_VIEW view;
    STORE_TAB tab;
    // Value-initialised for the rows that give none; StoreFacilityGroup looks at these only under
    // the VIP tab.
    std::array<SUB_TAB, 3> subTabs{};
};

constexpr ViewTabs kViewTabs[] = {
    {IN_VIEW::Outside, STORE_TAB::OUTSIDE_TAB},
    {IN_VIEW::Kitchen, STORE_TAB::KITCHEN_TAB},
    {IN_VIEW::Hall, STORE_TAB::HALL_TAB},
    {IN_VIEW::VIP1, STORE_TAB::VIP_TAB, {SUB_TAB::SUB1_TAB, SUB_TAB::SUB12_TAB, SUB_TAB::SUB13_TAB}},
    {IN_VIEW::VIP2, STORE_TAB::VIP_TAB, {SUB_TAB::SUB2_TAB, SUB_TAB::SUB22_TAB, SUB_TAB::SUB23_TAB}},
    {IN_VIEW::VIP3, STORE_TAB::VIP_TAB, {SUB_TAB::SUB3_TAB, SUB_TAB::SUB32_TAB, SUB_TAB::SUB33_TAB}},
};

template <class T>
bool IsOneOf(T value, std::initializer_list<T> values)
{
    return std::ranges::count(values, value) > 0;
}

Room FindRoom(std::string_view name)
{
    const Room* room = std::ranges::find(kRooms, name, &Room::name);
    return room == std::end(kRooms) ? Room{} : *room;
}

/// A type's name begins with that of its view.
const ViewTabs* TabsOf(std::string_view name)
{
    // The first row whose view name occurs in the text wins. "HallTable1" lands on the hall, while
    // "UnUsed1" holds no view name and gives null.
    for (const ViewTabs& tabs : kViewTabs) {
        if (Contains(name, ToString(tabs.view)))
            return &tabs;
    }
    return nullptr;
}

bool HasStoreModel(const GameDataFacility& facility, FACILITY_TYPE table)
{
    // One of the first three models is enough, such as "VIP1ChairTable_02" for VIP1ChairTable.
    return std::ranges::any_of(std::array{"_01", "_02", "_03"},
        [&](const char* number) { return facility.IsFacilityConfigDataContainFromName(ToString(table) + number); });
}

bool IsAreaOpen(IN_VIEW view, int32_t slotIndex)
{
    const SceneQueries& scene = SceneLink::Ask();
    const bool isVip = IsOneOf(view, {IN_VIEW::VIP1, IN_VIEW::VIP2, IN_VIEW::VIP3});
    // Only the VIP views have unlock requirements to meet; every view has to be cleaned.
    return (!isVip || scene.IsMatchUnlockRequirements(view, slotIndex)) && scene.IsViewCleaned(view, slotIndex);
}

bool CanUnlock(const GameDataFacility& facility, const FacilityLevelConfigsLibData& row, int32_t slotIndex)
{
    // All four must hold: the tier, the required facility at its star, the price in hand, and the
    // model not yet owned in this slot.
    return GameData::Tier().PassRequiredTier(row.RequiredTierName)
        && facility.PassRequiredFacility(slotIndex, row.RequiredFacilityName, row.RequiredFacilityStar)
        && MainGame::UserResourceManager().CheckResourcesAvailable(
            {row.CostResourceGroup, row.CostResourceName, row.CostResourceValue})
        && !facility.FacilityOwnerByName(slotIndex, row.FacilityName);
}

} // namespace

int32_t GameDataFacility::GetSlotIndexFromRoom(std::string_view room) const
{
    return FindRoom(room).slotIndex;
}

IN_VIEW GameDataFacility::GetViewFromRoom(std::string_view room) const
{
    return FindRoom(room).view;
}

IN_VIEW GameDataFacility::EntityGroupInView(KeyName name) const
{
    const ViewTabs* tabs = TabsOf(name);
    return tabs ? tabs->view : IN_VIEW::Unknown;
}

// Picks types by name, so a new enum value joins a view simply by having the view's name in its
// own. VIP1 takes in VIP1ChairTable, VIP1Floor and VIP1Wall.
std::vector<FACILITY_TYPE> GameDataFacility::GetFacilityGroup(IN_VIEW view) const
{
    std::vector<FACILITY_TYPE> types = EnumHelpers<FACILITY_TYPE>::GetValues();
    std::erase_if(types, [&](FACILITY_TYPE type) { return !Contains(ToString(type), ToString(view)); });
    return types;
}

std::vector<FACILITY_TYPE> GameDataFacility::StoreFacilityGroup(STORE_TAB tab, SUB_TAB subTab) const
{
    for (const ViewTabs& tabs : kViewTabs) {
        // The VIP tab is shared by three views, so there the sub-tab decides: SUB22_TAB leads to
        // VIP2. Under the other tabs the sub-tab is ignored.
        if (tabs.tab == tab && (tab != STORE_TAB::VIP_TAB || std::ranges::count(tabs.subTabs, subTab) > 0))
            return GetFacilityGroup(tabs.view);
    }
    return {};
}

SessionStore GameDataFacility::EntityGroupInStoreTab(KeyName type, int32_t slotIndex) const
{
    SessionStore session{.FacilityTypeFocus = std::string(type), .FacilitySlotIndexFocus = slotIndex};
    // A type that belongs to no view leaves the tab fields at their defaults, but the focus is
    // still set. The sub-tab is the view's first one, whatever the slot index.
    if (const ViewTabs* tabs = TabsOf(type)) {
        session.StoreStab = tabs->tab;
        session.SubTab = tabs->subTabs.front();
    }
    return session;
}

std::vector<int32_t> GameDataFacility::GetFacilitySlotIndexListInMapCurrent(KeyName type) const
{
    const auto* offer = CityOffer(RESOURCE_GROUP::Facility, type);
    // A type the city does not offer has no slots, which callers see as an empty list.
    return offer ? offer->SlotIndexList : std::vector<int32_t>();
}

std::vector<FacilityPlacement> GameDataFacility::FacilityEntityUsing(IN_VIEW view, DiningArea area) const
{
    const auto areaSlots = FacilityGroupViewConfigs::Instance->Group_GroupView.Find(area);
    // Area 0 means that the config lists no slots for this area, and then slots of every area are
    // let through.
    const int32_t areaNumber = areaSlots.empty() ? 0 : areaSlots.front()->SlotIndex / kSlotsPerArea;

    std::vector<FacilityPlacement> placements;
    const UserResource& restaurant = MainGame::UserResourceManager().GetUserResourceByCurrentScene();
    for (const auto& [type, owner] : restaurant.FacilityOwnerSlotDict) {
        if (EntityGroupInView(type) != view)
            continue;
        // A copy that is used up below: each index is struck off once it is placed, so one offered
        // slot never yields two placements.
        std::vector<int32_t> offered = GetFacilitySlotIndexListInMapCurrent(type);
        for (const auto& [key, slot] : owner->FacilitySlots) {
            const int32_t index = slot->SlotIndex;
            const bool isInArea = areaNumber == 0 || areaNumber == index / kSlotsPerArea;
            // The erase has to come last, because it changes the list. Tested earlier, it would
            // use up an offered index for a slot that another condition then rejects.
            if (isInArea && IsFacilityConfigDataContainFromName(slot->FacilityNameUsing)
                && std::erase(offered, index) > 0)
                placements.push_back({view, EnumHelpers<FACILITY_TYPE>::Convert(type), slot->FacilityNameUsing, index});
        }
    }
    return placements;
}

bool GameDataFacility::HallGroupActive() const
{
    return FacilityGroupViewConfigs::Instance->Group_GroupView.Contains(DiningArea::Hall2);
}

bool GameDataFacility::IsActiveVIP1() const
{
    // Unlike the other two VIP views, this one also depends on being on the restaurant map.
    return PurchaseReports::IsOnRestaurantMap() && HasStoreModel(*this, FACILITY_TYPE::VIP1ChairTable);
}

bool GameDataFacility::IsActiveVIP2() const
{
    return HasStoreModel(*this, FACILITY_TYPE::VIP2ChairTable);
}

bool GameDataFacility::IsActiveVIP3() const
{
    return HasStoreModel(*this, FACILITY_TYPE::VIP3ChairTable);
}

bool GameDataFacility::IsViewCleaned(IN_VIEW view, int32_t slotIndex) const
{
    // Leaves out the VIP unlock requirements, which IsAreaOpen tests as well.
    return SceneLink::Ask().IsViewCleaned(view, slotIndex);
}

bool GameDataFacility::CheckHasUnlockFacilityInView(IN_VIEW view, int32_t slotIndex) const
{
    if (!IsAreaOpen(view, slotIndex))
        return false;
    // A type counts only if the city offers it at this very slot, and then one affordable first
    // star among its store models is enough.
    return std::ranges::any_of(GetFacilityGroup(view), [&](FACILITY_TYPE type) {
        return std::ranges::count(GetFacilitySlotIndexListInMapCurrent(type), slotIndex) > 0
            && std::ranges::any_of(FacilityLevelConfigDataDefaultFromType(type),
                [&](const LevelRow* row) { return CanUnlock(*this, *row, slotIndex); });
    });
}

bool GameDataFacility::CheckHasUpgradeFacilityInView(IN_VIEW view, int32_t slotIndex) const
{
    if (!IsAreaOpen(view, slotIndex))
        return false;
    return std::ranges::any_of(GetFacilityGroup(view), [&](FACILITY_TYPE type) {
        const FacilitySlot* slot = FacilitySlotFromType(type, slotIndex);
        // Looks at every model held in the slot, not just the one in use. A slot that does not
        // exist yet has nothing to upgrade.
        return slot && std::ranges::any_of(slot->SlotFacilityDict, [&](const auto& held) {
            return CanUpgradeFacility(held.first, held.second);
        });
    });
}

bool GameDataFacility::IsHallTable(FACILITY_TYPE type)
{
    using enum FACILITY_TYPE;
    // The UnUsed types are former hall tables that old saves may still name; the migrations rely
    // on their being recognised here.
    return IsOneOf(type, {HallTable1, UnUsed1, UnUsed2, UnUsed3});
}

bool GameDataFacility::IsHallTable(std::string_view type)
{
    const FACILITY_TYPE kind = EnumHelpers<FACILITY_TYPE>::Convert(type);
    // Comparing the text back accepts only the enum's own spelling, whatever Convert makes of an
    // unknown name.
    return IsHallTable(kind) && ToString(kind) == type;
}

bool GameDataFacility::IsVIPTable(FACILITY_TYPE type)
{
    using enum FACILITY_TYPE;
    return IsOneOf(type, {VIP1ChairTable, VIP2ChairTable, VIP3ChairTable});
}

bool GameDataFacility::IsFacilityFloor(FACILITY_TYPE type)
{
    using enum FACILITY_TYPE;
    return IsOneOf(type, {OutsideFloorTile, HallFloor, KitchenFloor, VIP1Floor, VIP2Floor, VIP3Floor});
}

bool GameDataFacility::IsFacilityWall(FACILITY_TYPE type)
{
    using enum FACILITY_TYPE;
    return IsOneOf(type, {HallWall, KitchenWall, VIP1Wall, VIP2Wall, VIP3Wall});
}

} // namespace ct
