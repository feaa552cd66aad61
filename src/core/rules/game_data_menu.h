#pragma once

#include "core/rules/store_tabs.h"
#include "data/enums/restaurant.h"
#include "data/general_resource_data.h"
#include "engine/base/ordered_map.h"
#include "framework/key_name.h"

namespace ct {

struct MenuConfigsLibData;
struct MenuLevelConfigsLibData;
struct MenuOwner;

/// The dishes of the restaurant on screen: which are known, what a star costs, and the draw that finds new ones.
/// What is missing gives null. Nothing here tests funds or saves: callers do.
class GameDataMenu {
public:
    using LevelRow = MenuLevelConfigsLibData;
    using Names = std::vector<std::string>;
    /// By resource name.
    using Costs = OrderedMap<std::string, GeneralResourceData>;

    const MenuConfigsLibData* MenuConfigData(std::string_view menuName) const;
    /// Star 1 stands for the star held, if any. While a scene loads, the answer is always the table's first row.
    const LevelRow* MenuLevelConfigData(std::string_view menuName, int32_t star = 1) const;
    const LevelRow* NextStar(std::string_view menuName, int32_t star) const;
    MenuOwner* MenuOwnerByName(std::string_view menuName) const;
    std::vector<MenuOwner*> MenuOwnersByType(MENU_TYPE type) const;

    // Lists for the menu screen.
    Names MenuNameGroup(MENU_TYPE type) const;
    MENU_TYPE ConvertMenuTypeFromSubTab(SUB_TAB subTab) const;
    Names StoreMenuGroup(MENU_TAB tab, SUB_TAB subTab = SUB_TAB::UNKNOWN) const;
    /// The three filters' answers, one after the other.
    Names SortStoreMenuGroup(const Names& menuNames) const;
    Names FilterUpgrade(const Names& menuNames) const;
    /// Known, but not to be upgraded now.
    Names FilterUnlocked(const Names& menuNames) const;
    Names FilterLocked(const Names& menuNames) const;

    // Which kinds of dish can be served.
    /// The facility that is still needed, or Unknown.
    FACILITY_TYPE MenuRequireFacilityUnlocked(MENU_TYPE type) const;
    bool CheckGroupMenuActiveInMapCurrent(MENU_TYPE type) const;
    bool CheckWorldMapUnlockMenu(KeyName type) const;

    // Stars.
    bool CanUpgrade(std::string_view menuName) const;
    Costs GetUpgradeCost(KeyName menuType, int32_t upgradeRequiredGroupID) const;
    bool CheckHasFoodUpgradeWithType(MENU_TYPE type) const;
    /// Charges nothing. This and UpgradeMenu go by the dish's own rows, even while a scene loads.
    void UnlockedMenu(std::string_view menuName, bool skipAddQuest = false);
    void UnlockAllMenu();
    /// `star` is the one being left. Answers the new star's row, or null when nothing changed.
    const LevelRow* UpgradeMenu(std::string_view menuName, int32_t star, const Costs& costs);

    // Developing dishes.
    /// The dishes drawn, new or known; none when the open kinds have no dishes. The caller unlocks the new ones.
    Names DevelopMenus(bool pizza, int32_t count);
    OrderedMap<std::string, float> GetMenusNameDevelopWeightDictionary(const Names& types, bool owner) const;
    void ResetDevelopDay();
    /// The chance of a new dish, which grows with every draw that gives none.
    int32_t PrefsNewMenuPercent() const;
    void SetPrefsNewMenuPercent(int32_t percent);
    int32_t PrefsNewMenuToDay() const;
    void SetPrefsNewMenuToDay(int32_t count);
};

} // namespace ct
