#pragma once

#include "core/scene_link.h"
#include "data/enums/tutorial.h"
#include "framework/views/base_view.h"
#include "screens/staff/cell_pool.h"

namespace ct {

class EntityStaffUI;
class GroupSkinUI;
class TabSwitcher;

ENUM(STAFF_TAB, UNKNOWN, WAITER_TAB, CASHIER_TAB, ASSEMBLER_TAB, COOK_TAB, WELCOME_TAB, OUTFIT_TAB, Total);

/// Lists the city's staff role by role, and the events' outfits. A STAFF_TAB in the slot POPUP_STAFF picks the tab.
class PopupStaffView : public BaseView {
public:
    Ref<EntityStaffUI> PrefabEntityStaffUI;
    Ref<GroupSkinUI> PrefabGroupOutfitUI;
    Ref<ct::TabSwitcher> TabSwitcher;
    Ref<Button> BtnWaiter;
    FIELDS(PrefabEntityStaffUI, PrefabGroupOutfitUI, TabSwitcher, BtnWaiter)

    /// The tab on which it opens next.
    static inline UntilNextRestaurant<STAFF_TAB> CacheTabView;

    static void ResetCache() { *CacheTabView = STAFF_TAB::UNKNOWN; }

    void OnUIEvent(std::string_view viewName, std::string_view message, const Payload& eventData) override;
    void OnBackKey() override { OnclickClose(); }

    void OnclickItem(Ref<EntityStaffUI> item);
    void OnclickClose();
    HANDLERS(OnclickItem, OnclickClose)

private:
    void OnStart() override;
    void InitTabSwitcher();
    void OnclickTabSwitcher(const std::string& tabName, bool isSilent);
    void LoadUI();
    void SendDataTutorial(EnumTutorialStep step);

    STAFF_TAB staffTab = STAFF_TAB::UNKNOWN;
    CellPool<EntityStaffUI> entityStaffUIs;
    CellPool<GroupSkinUI> groupOutfitUIs;
};

} // namespace ct
