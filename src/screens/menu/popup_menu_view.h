/*
 * Declares the browsing view for dishes, with its two levels of tabs, its filter and its list. The
 * tab fields decide which names are listed, and the private loading methods bring the widgets into
 * line with them. Clicks arrive through the handlers, while other views reach it by events or by
 * the static method.
 */
#pragma once

#include "core/rules/store_tabs.h"
#include "data/enums/restaurant.h"
#include "framework/views/base_view.h"

namespace ct {

class EntityMenuUI;
class InitRecycleList;
class Label;
class PopupMenuFilterListController;
class TabSwitcher;

/// Every dish, kind by kind. It opens on the tab where it was left.
class PopupMenuView : public BaseView {
public:
    // Written with ct:: because the member has the same name as its type, which it would otherwise
    // hide inside the class.
    Ref<ct::TabSwitcher> TabSwitcher;
    Ref<ct::TabSwitcher> TabSwitcherSubFood;
    // Each tag stays lit until its kind of dish has been viewed once.
    Ref<Node> ObjTagNewPasta;
    Ref<Node> ObjTagNewSandwiches;
    Ref<Node> ObjTagNewAppetizers;
    Ref<Node> ObjTagNewRisotto;
    Ref<Label> TxtKind;
    Ref<Label> TxtFilter;
    Ref<ct::PopupMenuFilterListController> PopupMenuFilterListController;
    Ref<Node> ObjFoodTabLocked;
    Ref<Label> TxtUnlockNewDishes;
    Ref<ct::InitRecycleList> InitRecycleList;
    Ref<Node> ObjEmpty;
    FIELDS(TabSwitcher, TabSwitcherSubFood, ObjTagNewPasta, ObjTagNewSandwiches, ObjTagNewAppetizers, ObjTagNewRisotto,
        TxtKind, TxtFilter, PopupMenuFilterListController, ObjFoodTabLocked, TxtUnlockNewDishes, InitRecycleList,
        ObjEmpty)

    static void ClearCacheMenuFocus();

    // Acts only on events addressed to this view's own name.
    void OnUIEvent(std::string_view viewName, std::string_view message, const Payload& eventData) override;
    void OnBackKey() override { OnclickClose(); }

    void OnclickClose();
    void OnclickItem(Ref<EntityMenuUI> item);
    void OnclickGoUnlocked();
    void OnClickBtnFilter();
    void OnClickCloseFilter();
    void OnClickFilterType(const std::string& filterName);
    HANDLERS(OnclickClose, OnclickItem, OnclickGoUnlocked, OnClickBtnFilter, OnClickCloseFilter, OnClickFilterType)

private:
    void OnStart() override;
    void OnclickTabSwitcher(const std::string& tabName, bool isSilent);
    void OnclickSubTabSwitcher(const std::string& tabName, bool isSilent);
    void CalculateSubTab();
    void LoadUI();
    std::vector<std::string> ProcessFilterType(std::string_view filterName) const;
    void ProcessRefreshMenuItem();
    void CheckFoodTabLocked(MENU_TYPE type);
    void ShowNewTags();

    // Changed together with its cached copy when a tab is clicked, so a new view can start from
    // the same place.
    MENU_TAB menuTab = MENU_TAB::UNKNOWN;
    SUB_TAB subTab = SUB_TAB::UNKNOWN;
    // Set on each LoadUI for the kind on view; Unknown while nothing needs unlocking.
    FACILITY_TYPE facilityTypeRequired = FACILITY_TYPE::Unknown;
};

} // namespace ct
