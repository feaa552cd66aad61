/*
 * Lists the dishes of the chosen tab and sub-tab through the filter in force. A change of tab,
 * sub-tab or filter ends in LoadUI, which fills the list, names the kind, checks whether a
 * facility is still needed and updates the "new" tags. The tabs and the dish last clicked are
 * cached outside the view, so that a later opening can return to them. REFRESH_MENU_ITEM takes a
 * lighter path that only updates the list.
 */
#include "screens/menu/popup_menu_view.h"

#include "common/lists/init_recycle_list.h"
#include "core/game_data.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/rules/game_data_facility.h"
#include "core/rules/game_data_menu.h"
#include "core/scene_link.h"
#include "engine/templates/component_type.h"
#include "framework/data_controller.h"
#include "framework/enum_helpers.h"
#include "framework/text/localization.h"
#include "framework/text/localized_text.h"
#include "framework/views/tab_switcher.h"
#include "platform/platform.h"
#include "platform/preferences.h"
#include "screens/menu/entity_menu_ui.h"
#include "screens/menu/popup_menu_filter.h"

namespace ct {

REGISTER_COMPONENT(PopupMenuView, BaseView)

namespace {

// These outlive the view. The tabs survive its closing, while the focus is used up by the next
// LoadUI or cleared by OnclickClose.
UntilNextRestaurant<MENU_TAB> cacheTabView;
UntilNextRestaurant<SUB_TAB> cacheSubTabView;
UntilNextRestaurant<std::string> cacheMenuFocus;

// SUB7_TAB belongs to food although SUB5_TAB and SUB6_TAB are desserts, so the groups cannot be
// told apart by a simple range.
constexpr std::array kFoodSubTabs{
    SUB_TAB::SUB1_TAB, SUB_TAB::SUB2_TAB, SUB_TAB::SUB3_TAB, SUB_TAB::SUB4_TAB, SUB_TAB::SUB7_TAB};
constexpr std::array kDessertSubTabs{SUB_TAB::SUB5_TAB, SUB_TAB::SUB6_TAB};

// The spans point at constants that last for the whole run. A tab without sub-tabs gets an empty
// span, by which CalculateSubTab hides the second switcher.
std::span<const SUB_TAB> SubTabsOf(MENU_TAB tab)
{
    switch (tab) {
    case MENU_TAB::FOOD_TAB: return kFoodSubTabs;
    case MENU_TAB::DESSERTS_TAB: return kDessertSubTabs;
    default: return {};
    }
}

std::string NewTagKey(MENU_TYPE type)
{
    return "tag_new_group_dishes_" + ToString(type);
}

bool IsGroupNew(MENU_TYPE type)
{
    // A key never written reads as 1, so a group counts as new until MarkGroupSeen stores 0.
    return platform::Current().preferences->Plain().GetInt(NewTagKey(type), 1) == 1;
}

void MarkGroupSeen(MENU_TYPE type)
{
    platform::Current().preferences->Plain().SetInt(NewTagKey(type), 0);
}

} // namespace

void PopupMenuView::ClearCacheMenuFocus()
{
    cacheMenuFocus->clear();
}

void PopupMenuView::OnStart()
{
    // A cached value that sorts below PIZZA_TAB is raised to it.
    menuTab = std::max(*cacheTabView, MENU_TAB::PIZZA_TAB);
    subTab = *cacheSubTabView;
    // May replace subTab, so it has to run before the switcher is set to that value.
    CalculateSubTab();
    TabSwitcher->SetActiveTab(menuTab);
    TabSwitcherSubFood->SetActiveTab(subTab);
    // The handlers are attached after the tabs are set, so this first setting does not reach them
    // and LoadUI is called once below.
    TabSwitcher->AddCallback(this, std::bind_front(&PopupMenuView::OnclickTabSwitcher, this));
    TabSwitcherSubFood->AddCallback(this, std::bind_front(&PopupMenuView::OnclickSubTabSwitcher, this));
    LoadUI();
}

void PopupMenuView::OnclickTabSwitcher(const std::string& tabName, bool isSilent)
{
    if (!isSilent)
        MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    *cacheTabView = menuTab = EnumHelpers<MENU_TAB>::Convert(tabName);
    CalculateSubTab();
    LoadUI();
}

void PopupMenuView::OnclickSubTabSwitcher(const std::string& tabName, bool isSilent)
{
    if (!isSilent)
        MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    *cacheSubTabView = subTab = EnumHelpers<SUB_TAB>::Convert(tabName);
    LoadUI();
}

// Fits the sub-tabs to menuTab, which must be set beforehand, and leaves subTab within the group
// if the tab has one.
void PopupMenuView::CalculateSubTab()
{
    const GameDataMenu& menu = GameData::Menu();
    const std::span<const SUB_TAB> subTabs = SubTabsOf(menuTab);
    TabSwitcherSubFood->SetActive(!subTabs.empty());
    for (const TabSwitcherData& tab : TabSwitcherSubFood->TabSwitcherList) {
        const SUB_TAB own = EnumHelpers<SUB_TAB>::Convert(tab.TabName);
        // A button needs both: its sub-tab belongs to the main tab, and its kind of dish is active
        // on the current map.
        tab.TabButton->SetActive(std::ranges::count(subTabs, own) > 0
            && menu.CheckGroupMenuActiveInMapCurrent(menu.ConvertMenuTypeFromSubTab(own)));
    }
    // Going from desserts with SUB6_TAB to food finds no SUB6_TAB in the food group, so the view,
    // the cache and the switcher all move to SUB1_TAB.
    if (!subTabs.empty() && std::ranges::count(subTabs, subTab) == 0) {
        *cacheSubTabView = subTab = subTabs.front();
        TabSwitcherSubFood->SetActiveTab(subTab, false, true);
    }
}

void PopupMenuView::LoadUI()
{
    const std::vector<std::string> names = ProcessFilterType(PopupMenuFilterListController->ShowingFilterName);
    // Taking the focus also empties it, so it steers one load only. The third name gives index 2;
    // a dish that the filter left out gives 0.
    const auto focus = std::ranges::find(names, std::exchange(*cacheMenuFocus, {}));
    InitRecycleList->InitData<EntityMenuUI>(
        names, focus == names.end() ? 0 : static_cast<int32_t>(focus - names.begin()));
    ObjEmpty->SetActive(names.empty());

    // Pizza has no sub-tabs, and subTab may still hold the one from another tab, so it is not
    // consulted there.
    const MENU_TYPE type
        = menuTab == MENU_TAB::PIZZA_TAB ? MENU_TYPE::Pizza : GameData::Menu().ConvertMenuTypeFromSubTab(subTab);
    TxtKind->SetKey(ToString(type));
    CheckFoodTabLocked(type);
    // Marking comes before ShowNewTags, so the tag of the kind on view goes out in this same pass.
    if (type != MENU_TYPE::Pizza)
        MarkGroupSeen(type);
    ShowNewTags();
}

std::vector<std::string> PopupMenuView::ProcessFilterType(std::string_view filterName) const
{
    const GameDataMenu& menu = GameData::Menu();
    const std::vector<std::string> names = menu.StoreMenuGroup(menuTab, subTab);
    if (filterName == "Upgrade")
        return menu.FilterUpgrade(names);
    if (filterName == "Unlocked")
        return menu.FilterUnlocked(names);
    if (filterName == "Locked")
        return menu.FilterLocked(names);
    // A filter name other than the three above, including an empty one, gives the whole group,
    // sorted.
    return menu.SortStoreMenuGroup(names);
}

// Hands the list its new names without touching the focus, the heading or the tags. The filter is
// applied again because an upgrade can move a dish in or out of it.
void PopupMenuView::ProcessRefreshMenuItem()
{
    InitRecycleList->ProcessRefreshMenuItem(ProcessFilterType(PopupMenuFilterListController->ShowingFilterName));
    ObjEmpty->SetActive(InitRecycleList->Get<RecyclingList>()->Count() == 0);
}

void PopupMenuView::CheckFoodTabLocked(MENU_TYPE type)
{
    // Kept in a field because OnclickGoUnlocked needs it later to pick the store tab. Unknown
    // means that no facility stands in the way.
    facilityTypeRequired = GameData::Menu().MenuRequireFacilityUnlocked(type);
    ObjFoodTabLocked->SetActive(facilityTypeRequired != FACILITY_TYPE::Unknown);
    if (facilityTypeRequired == FACILITY_TYPE::Unknown)
        return;
    const bool isRefreshment = type == MENU_TYPE::Beverages || type == MENU_TYPE::Desserts;
    TxtUnlockNewDishes->SetText(Localize(isRefreshment ? "UnlockToGetRefreshments" : "UnlockToGetNewDishes",
        LocalizedText::FirstWordToUpper(Localize(facilityTypeRequired))));
}

void PopupMenuView::ShowNewTags()
{
    ObjTagNewPasta->SetActive(IsGroupNew(MENU_TYPE::Pasta));
    ObjTagNewSandwiches->SetActive(IsGroupNew(MENU_TYPE::Sandwiches));
    ObjTagNewAppetizers->SetActive(IsGroupNew(MENU_TYPE::Appetizers));
    ObjTagNewRisotto->SetActive(IsGroupNew(MENU_TYPE::Risotto));
}

void PopupMenuView::OnUIEvent(std::string_view viewName, std::string_view message, const Payload&)
{
    if (viewName != ViewName)
        return;
    if (message == "REFRESH_UI")
        LoadUI();
    else if (message == "REFRESH_MENU_ITEM")
        ProcessRefreshMenuItem();
}

void PopupMenuView::OnclickClose()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_popup_close);
    Close();
    // The next opening starts at the top of the list, though on the same tabs.
    ClearCacheMenuFocus();
}

// The name goes into the slot for the dish view, and is also remembered so that the next full load
// brings the list back to this dish.
void PopupMenuView::OnclickItem(Ref<EntityMenuUI> item)
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    DataController::SetSession(SESSION_TYPE::POPUP_MENU_INFO, item->MenuName);
    Action("SHOW_POPUP_MENU_INFO");
    *cacheMenuFocus = item->MenuName;
}

void PopupMenuView::OnclickGoUnlocked()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    DataController::SetSession(
        SESSION_TYPE::POPUP_STORE, GameData::Facility().EntityGroupInStoreTab(facilityTypeRequired));
    Action("CHANGE_POPUP_STORE");
}

void PopupMenuView::OnClickBtnFilter()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    PopupMenuFilterListController->SetActive(true);
}

void PopupMenuView::OnClickCloseFilter()
{
    PopupMenuFilterListController->SetActive(false);
}

void PopupMenuView::OnClickFilterType(const std::string& filterName)
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // Must precede LoadUI, which reads the filter from this controller. The label's key is built
    // from the same name: "Locked" gives "MenuFilterLocked".
    PopupMenuFilterListController->ShowFilterName(filterName);
    TxtFilter->SetKey("MenuFilter" + filterName);
    OnClickCloseFilter();
    LoadUI();
}

} // namespace ct
