/*
 * Declares the store popup's view, which tracks one main tab and, separately, a sub-tab for the
 * hall and one for the VIP rooms. The static functions reach the remembered tabs without an
 * instance, while the private fields hold the state of one open popup. UI events, the back key and
 * the click handlers are the public ways in. Everything that loads or focuses rows is private.
 */
#pragma once

#include "core/rules/store_tabs.h"
#include "data/enums/restaurant.h"
#include "data/enums/tutorial.h"
#include "framework/views/base_view.h"

namespace ct {

class EntityStoreUI;
class GroupEntityUI;
class InitRecycleListMulti;
class Label;
class StoreCleanPanel;
class TabSwitcher;

/// The sub-tab of one dining area of a VIP room.
struct VIPGroupEle {
    // The member has the same name as its type, so the type has to be written with ct:: here.
    // Without the qualifier the name would change its meaning inside the struct.
    ct::DiningArea DiningArea = ct::DiningArea::Unknown;
    Ref<Node> Obj;
    Ref<Label> LocTextTitleBtnDisable;
    Ref<Label> LocTextTitleBtnSelect;
    FIELDS(DiningArea, Obj, LocTextTitleBtnDisable, LocTextTitleBtnSelect)
};

/// The store of furniture and fittings, room by room. It opens where it was left, or on the SessionStore in the slot
/// POPUP_STORE.
class PopupStoreView : public BaseView {
public:
    Ref<ct::TabSwitcher> TabSwitcher;
    Ref<ct::TabSwitcher> TabSwitcherSubVip;
    Ref<ct::TabSwitcher> TabSwitcherSubHall;
    /// Each list begins with its room's first area.
    std::vector<VIPGroupEle> GroupObjVip1;
    std::vector<VIPGroupEle> GroupObjVip2;
    std::vector<VIPGroupEle> GroupObjVip3;
    Ref<Node> ObjMenuVip;
    Ref<Node> ObjMainView;
    Ref<StoreCleanPanel> ObjLocked;
    Ref<Button> BtnHall;
    Ref<ct::InitRecycleListMulti> InitRecycleListMulti;
    FIELDS(TabSwitcher, TabSwitcherSubVip, TabSwitcherSubHall, GroupObjVip1, GroupObjVip2, GroupObjVip3, ObjMenuVip,
        ObjMainView, ObjLocked, BtnHall, InitRecycleListMulti)

    /// Forgets all but the hall's sub-tab.
    static void ResetCache();
    static STORE_TAB StoreTabViewHistory();
    static SUB_TAB StoreSubTabViewHistory();

    void OnUIEvent(std::string_view viewName, std::string_view message, const Payload& eventData) override;
    // The back key takes the same path as the close button, so closing behaviour needs changing in
    // one place only.
    void OnBackKey() override { OnclickClose(); }

    void OnclickClose();
    void OnclickClean();
    void OnclickLinkTier();
    void OnclickLinkFacility();
    void OnclickItem(Ref<EntityStoreUI> card);
    void OnClickItemInGroup(Ref<GroupEntityUI> row);
    HANDLERS(OnclickClose, OnclickClean, OnclickLinkTier, OnclickLinkFacility, OnclickItem, OnClickItemInGroup)

private:
    void OnStart() override;
    void InitTabSwitcher();
    void CheckSessionStoreTab();
    void ShowTabs();
    void OnTabSwitched(bool isSilent);
    void LoadUI();
    void LoadGroupLoopScrollRect();
    bool CheckLoadUITutorial();
    void SendDataTutorial(EnumTutorialStep step);
    void ShowInfo(std::string facilityName, std::string facilityType, int32_t slotIndex);
    void SetCacheFocus(std::string facilityType, int32_t slotIndex);
    void CalculateContentPosition();
    void ClosePopup();
    SUB_TAB SubTab() const;

    // StoreAreas::RoomOf treats UNKNOWN like the outside tab, so this start value already has a
    // view.
    STORE_TAB storeTab = STORE_TAB::UNKNOWN;
    // StoreAreas lifts UNKNOWN to the first VIP sub-tab when it looks up the room or the area, so
    // it may be passed on before a sub-tab is chosen.
    SUB_TAB subVipTab = SUB_TAB::UNKNOWN;
    SUB_TAB subHallTab = SUB_TAB::UNKNOWN;
    std::string facilityTypeFocus;
    // Read together with facilityTypeFocus: a type may have several slots, so neither names a row
    // alone.
    int32_t facilitySlotIndexFocus = 0;
    Ref<GroupEntityUI> groupEntityUIFocus;
    bool isShowingTabs = false;
};

} // namespace ct
