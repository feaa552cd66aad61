/*
 * Answers what the restaurant's menu offers and carries out its changes, unlocking dishes and
 * raising their stars. Config tables supply the dishes, level rows and prices, while the player's
 * own records come from the user resource manager; a dish without a record counts as locked. The
 * lists and checks build on MenuOwnerByName and CanUpgrade. UnlockedMenu and UpgradeMenu write
 * those records and add the rating. UpgradeMenu takes its costs ready-made, so GetUpgradeCost has
 * to come before it.
 */
#include "core/rules/game_data_menu.h"

#include "config/menu_tables.h"
#include "core/game_data.h"
#include "core/hub/main_game_config.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_facility.h"
#include "core/rules/game_data_tier.h"
#include "core/rules/purchase_reports.h"
#include "core/rules/row_queries.h"
#include "core/scene_link.h"
#include "data/user_data.h"
#include "data/world_map_records.h"
#include "platform/log.h"
#include "progression/quests/main_game_daily_quest.h"
#include "progression/quests/main_game_progression_quest.h"
#include "progression/world_map/world_map_controller.h"

#include <algorithm>

namespace ct {
namespace {

constexpr std::string_view kUpgradeSource = "Upgrade Menu";

RecordMap<MenuOwner>& Owners()
{
    return MainGame::UserResourceManager().GetMenuOwners();
}

RowSpan<MenuLevelConfigsLibData> LevelsOf(std::string_view menuName)
{
    return MenuLevelConfigs::Instance->Group_MenuName.Find(menuName);
}

/// The dish's own row even while a scene loads: what is bought then must bring its own rating.
const MenuLevelConfigsLibData* OwnLevel(const GameDataMenu& menu, std::string_view menuName, int32_t star)
{
    // Star 1 or lower means the star the player holds, so a dish held at star 3 gives its star 3
    // row. Without an owner record the star passes through unchanged.
    const MenuOwner* owner = star <= 1 ? menu.MenuOwnerByName(menuName) : nullptr;
    return RowAtStar(LevelsOf(menuName), owner ? owner->Star.Get() : star);
}

void LogMissingLevel(std::string_view menuName, int32_t star)
{
    Log::Error("[UnlockedFood] Not exist data type: {}, level: {} in MenuConfigs", menuName, star);
}

// Keeps the order of the input, so dishes stay in table order within each part of the sorted store
// list.
GameDataMenu::Names Filter(const GameDataMenu::Names& names, auto keeps)
{
    GameDataMenu::Names kept;
    std::ranges::copy_if(names, std::back_inserter(kept), keeps);
    return kept;
}

GeneralResourceData GrantRating(const MenuLevelConfigsLibData& row)
{
    GeneralResourceData rating(RESOURCE_CONSUMABLES::MenuRating, row.MenuRating);
    MainGame::UserResourceManager().Add(rating);
    return rating;
}

void ReportUpgrade(const GeneralResourceData& rating, const GameDataMenu::Costs& costs)
{
    PurchaseReports::RatingEarned(kUpgradeSource, rating, PROGRESS_QUEST_CODE::UPGRADE_MENU_RATING);
    MainGame::ProgressionQuest().AddProgressionQuestCounter(PROGRESS_QUEST_CODE::UPGRADE_DISHES, 1);
    MainGame::DailyQuest().AddDailyQuestCounter(DAILY_QUEST_CODE::UPGRADE_MENU, 1);
    for (const auto& [name, cost] : costs)
        PurchaseReports::Spent(kUpgradeSource, cost);
    PurchaseReports::ToastGain(rating);
}

} // namespace

const MenuConfigsLibData* GameDataMenu::MenuConfigData(std::string_view menuName) const
{
    return MenuConfigs::Instance->Index_MenuName.Find(menuName);
}

const GameDataMenu::LevelRow* GameDataMenu::MenuLevelConfigData(std::string_view menuName, int32_t star) const
{
    if (WorldMapController::IsLoadingScene()) {
        const auto rows = MenuLevelConfigs::Instance->dataArray();
        return rows.empty() ? nullptr : rows.front();
    }
    return OwnLevel(*this, menuName, star);
}

const GameDataMenu::LevelRow* GameDataMenu::NextStar(std::string_view menuName, int32_t star) const
{
    // The addition saturates, so the largest star cannot wrap round to a negative one. A null
    // answer means there is no further star, which CanUpgrade relies on.
    return RowAtStar(LevelsOf(menuName), SaturatingAdd(star, 1));
}

MenuOwner* GameDataMenu::MenuOwnerByName(std::string_view menuName) const
{
    return Owners().Find(menuName);
}

std::vector<MenuOwner*> GameDataMenu::MenuOwnersByType(MENU_TYPE type) const
{
    std::vector<MenuOwner*> owners;
    for (const auto& [name, owner] : Owners()) {
        // The kind is read from the start of the dish's name, not from the config table, so dish
        // names must begin with their kind's text.
        if (owner->FoodName.starts_with(ToString(type)))
            owners.push_back(owner.get());
    }
    return owners;
}

GameDataMenu::Names GameDataMenu::MenuNameGroup(MENU_TYPE type) const
{
    Names names;
    for (const auto* dish : MenuConfigs::Instance->Group_MenuType.Find(type)) {
        // A dish name that turns up in several rows is listed once, at its first position.
        if (std::ranges::count(names, dish->MenuName) == 0)
            names.push_back(dish->MenuName);
    }
    return names;
}

MENU_TYPE GameDataMenu::ConvertMenuTypeFromSubTab(SUB_TAB subTab) const
{
    // Pizza has a tab to itself, so the sub-tabs begin with the second kind.
    const bool isKind = subTab >= SUB_TAB::SUB1_TAB && subTab <= SUB_TAB::SUB7_TAB;
    // The cast ties the two enums together: SUB1_TAB to SUB7_TAB must keep the order of the kinds,
    // each one number below its own.
    return isKind ? static_cast<MENU_TYPE>(static_cast<int32_t>(subTab) + 1) : MENU_TYPE::Unknown;
}

GameDataMenu::Names GameDataMenu::StoreMenuGroup(MENU_TAB tab, SUB_TAB subTab) const
{
    // The pizza tab ignores the sub-tab. The food and desserts tabs share one numbering and go by
    // the sub-tab alone.
    if (tab == MENU_TAB::PIZZA_TAB)
        return MenuNameGroup(MENU_TYPE::Pizza);
    const MENU_TYPE kind = ConvertMenuTypeFromSubTab(subTab);
    if ((tab == MENU_TAB::FOOD_TAB || tab == MENU_TAB::DESSERTS_TAB) && kind != MENU_TYPE::Unknown)
        return MenuNameGroup(kind);
    return {};
}

GameDataMenu::Names GameDataMenu::SortStoreMenuGroup(const Names& menuNames) const
{
    Names sorted;
    // Dishes that can be upgraded come first, then the other known ones, then the locked ones.
    // Each name passes exactly one filter, so nothing is lost or doubled.
    for (const Names& part : {FilterUpgrade(menuNames), FilterUnlocked(menuNames), FilterLocked(menuNames)})
        sorted.insert(sorted.end(), part.begin(), part.end());
    return sorted;
}

GameDataMenu::Names GameDataMenu::FilterUpgrade(const Names& menuNames) const
{
    return Filter(menuNames, [&](const std::string& name) { return MenuOwnerByName(name) && CanUpgrade(name); });
}

GameDataMenu::Names GameDataMenu::FilterUnlocked(const Names& menuNames) const
{
    return Filter(menuNames, [&](const std::string& name) { return MenuOwnerByName(name) && !CanUpgrade(name); });
}

GameDataMenu::Names GameDataMenu::FilterLocked(const Names& menuNames) const
{
    return Filter(menuNames, [&](const std::string& name) { return !MenuOwnerByName(name); });
}

FACILITY_TYPE GameDataMenu::MenuRequireFacilityUnlocked(MENU_TYPE type) const
{
    using enum FACILITY_TYPE;
    const GameDataFacility& facility = GameData::Facility();
    switch (type) {
    case MENU_TYPE::Beverages:
    case MENU_TYPE::Desserts: {
        // Having a cabinet slot is not enough: its dictionary must also contain the current map's
        // default cabinet.
        const FacilitySlot* slot = facility.FacilitySlotFromType(HallWineCabinet, GameDataFacility::kFirstSlot);
        const bool hasCabinet
            = slot && slot->SlotFacilityDict.Contains(facility.GetFacilityNameDefaultInMapCurrent(HallWineCabinet));
        return hasCabinet ? Unknown : HallWineCabinet;
    }
    case MENU_TYPE::Appetizers: return facility.FacilityOwnerFromType(KitchenCooktop) ? Unknown : KitchenCooktop;
    case MENU_TYPE::Sandwiches: return facility.FacilityOwnerFromType(KitchenFreezer1) ? Unknown : KitchenFreezer1;
    default: return Unknown;
    }
}

bool GameDataMenu::CheckGroupMenuActiveInMapCurrent(MENU_TYPE type) const
{
    using enum MENU_TYPE;
    // These four kinds skip the test for stage rewards but must still be offered in the city.
    const bool isStaple = type == Pizza || type == Salad || type == Beverages || type == Desserts;
    return (isStaple || CheckWorldMapUnlockMenu(type)) && IsOfferedInCity(RESOURCE_GROUP::Menu, type);
}

// Walks the stages before the current one and looks for a level-up reward whose value is this
// kind. With the current stage at index 3, stages 0, 1 and 2 count and the current stage's own
// rewards do not. An unknown current place unlocks nothing.
bool GameDataMenu::CheckWorldMapUnlockMenu(KeyName type) const
{
    const WorldMapDataMain& place = UserData::WorldMapDataMain();
    const auto* current = MainGame::Config().GetWorldMapConfigLibData(place.CurrentMapName, place.CurrentStageName);
    if (!current)
        return false;

    for (const auto* stage : WorldMapConfig::Instance->Index_Index.Values()) {
        if (stage->Index < 0 || stage->Index >= current->Index)
            continue;
        const std::string rewardID = stage->MapName + "_" + stage->StageName;
        for (const auto* reward : WorldMapRewardLevelUpConfig::Instance->Group_RewardLevelUpID.Find(rewardID)) {
            if (reward->ResourceValue == type.View())
                return true;
        }
    }
    return false;
}

// Needs a level row, a passed tier, enough of each resource and a further star. An upgrade with no
// cost rows counts as affordable, because all_of accepts an empty set.
bool GameDataMenu::CanUpgrade(std::string_view menuName) const
{
    const LevelRow* row = MenuLevelConfigData(menuName);
    return row && GameData::Tier().PassRequiredTier(row->RequiredTier)
        && std::ranges::all_of(GetUpgradeCost(row->MenuType, row->UpgradeRequiredGroupID),
            [](const auto& cost) {
                return MainGame::UserResourceManager().GetResourceConsumableValue(cost.first)
                    >= cost.second.ValueLong();
            })
        && NextStar(row->MenuName, row->Star);
}

// Sums the rows of one cost group into one price per resource. Two rows of the same resource with
// 5 and 7 end as a single entry of 12.
GameDataMenu::Costs GameDataMenu::GetUpgradeCost(KeyName menuType, int32_t upgradeRequiredGroupID) const
{
    Costs costs;
    for (const auto* row : MenuUpgradeRequiredConfigs::Instance->Group_MenuType.Find(menuType)) {
        if (row->ResourceRequiredGroup != upgradeRequiredGroupID)
            continue;
        GeneralResourceData cost(row->ResourceGroup, row->ResourceName, row->ResourceValue);
        // The cost group doubles as the star whose surcharge applies.
        if (cost.ResourceName == ToString(RESOURCE_CONSUMABLES::Cash))
            cost = MainGame::Config().GetWorldMapFoodCostUpgrade(cost, upgradeRequiredGroupID);
        // The surcharge has been applied to each cash row before it joins the total. The sum
        // saturates, so a huge price cannot wrap into a negative one that anybody could afford.
        if (const GeneralResourceData* earlier = costs.Find(row->ResourceName))
            cost.SetValue(SaturatingAdd(cost.ValueLong(), earlier->ValueLong()));
        costs.Set(row->ResourceName, cost);
    }
    return costs;
}

bool GameDataMenu::CheckHasFoodUpgradeWithType(MENU_TYPE type) const
{
    return CheckGroupMenuActiveInMapCurrent(type) && MenuRequireFacilityUnlocked(type) == FACILITY_TYPE::Unknown
        && !FilterUpgrade(MenuNameGroup(type)).empty();
}

void GameDataMenu::UnlockedMenu(std::string_view menuName, bool skipAddQuest)
{
    // The row is looked up before the record is made, so a dish with no level row is logged and
    // leaves no half-filled owner behind.
    const LevelRow* row = OwnLevel(*this, menuName, 1);
    if (!row) {
        LogMissingLevel(menuName, 1);
        return;
    }
    // A second unlock ends here; otherwise it would set the star back to 1 and pay the rating
    // again.
    if (MenuOwnerByName(menuName))
        return;

    MenuOwner& owner = Owners().GetOrAdd(menuName);
    owner.FoodName = menuName;
    owner.Star = 1;
    const GeneralResourceData rating = GrantRating(*row);
    if (!skipAddQuest)
        PurchaseReports::RatingEarned("Unlock Menu", rating, PROGRESS_QUEST_CODE::UPGRADE_MENU_RATING);
    // Sent last, so listeners find the record and the rating already in place.
    SceneLink::Tell().MenuChanged.Emit();
}

void GameDataMenu::UnlockAllMenu()
{
    for (const std::string_view name : MenuConfigs::Instance->Index_MenuName.Keys()) {
        if (!MenuOwnerByName(name))
            UnlockedMenu(name, true);
    }
}

const GameDataMenu::LevelRow* GameDataMenu::UpgradeMenu(std::string_view menuName, int32_t star, const Costs& costs)
{
    if (!OwnLevel(*this, menuName, star)) {
        LogMissingLevel(menuName, star);
        return nullptr;
    }
    // Leaving star 2 asks for the row of star 3. If the dish has reached 3 in the meantime, the
    // test below stops the call before anything is charged. A star of 0 would resolve to the star
    // held and be turned away there too.
    const LevelRow* next = OwnLevel(*this, menuName, SaturatingAdd(star, 1));
    MenuOwner* owner = MenuOwnerByName(menuName);
    // A caller whose star is out of date must not pay for a step that was already taken.
    if (!next || !owner || next->Star <= owner->Star)
        return nullptr;

    owner->Star = next->Star;
    const GeneralResourceData rating = GrantRating(*next);
    // The costs are taken as passed in, so they must belong to the star being left.
    for (const auto& [name, cost] : costs)
        MainGame::UserResourceManager().Sub(cost);
    if (PurchaseReports::IsOnRestaurantMap())
        ReportUpgrade(rating, costs);
    PurchaseReports::ToastLevel(RESOURCE_GROUP::Menu, menuName, next->Star);
    return next;
}

} // namespace ct
