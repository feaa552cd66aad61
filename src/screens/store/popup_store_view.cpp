/*
 * Runs the store popup: it chooses the tab and sub-tab, then shows either the notice for a closed
 * area or the list of rows. OnStart restores the cached tabs, lets a session request override them
 * and hooks up the switchers, after which the tutorial or LoadUI fills the view. LoadUI is the
 * common path for tab taps, refreshes and links, and it looks for a session request each time. The
 * caches outlive the popup, so that the player returns to the same place, and the info popup reads
 * them to find the room. Opening a row's details or buying from it stores the place first.
 */
#include "screens/store/popup_store_view.h"

#include "config/tier_tables.h"
#include "core/game_data.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/rules/game_data_facility.h"
#include "core/rules/purchase_reports.h"
#include "core/rules/session_data_tier.h"
#include "core/scene_link.h"
#include "data/enums/events.h"
#include "engine/base/run_static.h"
#include "engine/templates/component_type.h"
#include "framework/data_controller.h"
#include "framework/enum_helpers.h"
#include "framework/views/tab_switcher.h"
#include "progression/tutorial/tutorial_manager.h"
#include "progression/tutorial/views/tutorial_view.h"
#include "screens/store/group_entity_ui.h"
#include "screens/store/store_clean_panel.h"
#include "simulation/rooms/game_view_ui.h"

namespace ct {

REGISTER_COMPONENT(PopupStoreView, BaseView)

namespace {

// The row and scroll position to return to. A zero position stands for none, in which case the row
// alone decides where the list opens.
struct CachedFocus {
    std::string cacheFacilityTypeFocus;
    int32_t cacheFacilitySlotIndexFocus = GameDataFacility::kFirstSlot;
    Vec2 cacheContentPosition;
};

// The hall's sub-tab is kept from one restaurant to the next; the rest is not.
UntilNextRestaurant<STORE_TAB> cacheTabView;
UntilNextRestaurant<SUB_TAB> cacheSubVipTabView;
RunStatic<SUB_TAB> cacheSubHallTabView;
UntilNextRestaurant<CachedFocus> cachedFocus;

// The steps that show a closed area, each with its tab. SendDataTutorial lists the same steps for
// the clean button, so a step added here needs a case there as well.
constexpr std::array kTutorialTabs{
    std::pair{EnumTutorialStep::OutsideUnlock_Click, STORE_TAB::OUTSIDE_TAB},
    std::pair{EnumTutorialStep::HallUnlock_Click, STORE_TAB::HALL_TAB},
    std::pair{EnumTutorialStep::KitchenUnlock_Click, STORE_TAB::KITCHEN_TAB},
};

// The span must hold at least one area, since the first stands for the room itself. The others
// appear only if the tables know their dining area. With areas A, B and C of which only B is
// known, A and B are shown, and A switches from the room's name to its own.
void ShowVipRoom(std::span<const VIPGroupEle> areas, bool isActive)
{
    const VIPGroupEle& first = areas.front();
    first.Obj->SetActive(isActive);
    for (const VIPGroupEle& area : areas.subspan(1)) {
        const bool exists = FacilityGroupViewConfigs::Instance->Group_GroupView.Contains(area.DiningArea);
        area.Obj->SetActive(isActive && exists);
        // In a room of several areas the first goes by its own name, not the room's.
        if (exists) {
            first.LocTextTitleBtnDisable->SetKey(ToString(first.DiningArea));
            first.LocTextTitleBtnSelect->SetKey(ToString(first.DiningArea));
        }
    }
}

} // namespace

// Leaves the hall's sub-tab alone, so a new session request does not forget it unless it sets one
// itself.
void PopupStoreView::ResetCache()
{
    *cacheTabView = STORE_TAB::UNKNOWN;
    *cacheSubVipTabView = SUB_TAB::UNKNOWN;
    *cachedFocus = {};
}

// Holds a tab that was tapped or asked for through the session. The default that ShowTabs falls
// back to is not written here, so the answer can be UNKNOWN while a tab is lit.
STORE_TAB PopupStoreView::StoreTabViewHistory()
{
    return *cacheTabView;
}

SUB_TAB PopupStoreView::StoreSubTabViewHistory()
{
    return *cacheSubVipTabView;
}

void PopupStoreView::OnStart()
{
    const GameDataFacility& facilities = GameData::Facility();
    ObjMenuVip->SetActive(facilities.IsActiveVIP1());
    ShowVipRoom(GroupObjVip1, facilities.IsActiveVIP1());
    ShowVipRoom(GroupObjVip2, facilities.IsActiveVIP2());
    ShowVipRoom(GroupObjVip3, facilities.IsActiveVIP3());
    InitTabSwitcher();
    // A tutorial step prepares the view itself, so the normal load must not run over it.
    if (!CheckLoadUITutorial())
        LoadUI();
}

void PopupStoreView::InitTabSwitcher()
{
    // A sub-tab remembered from a restaurant with hall groups means nothing in one without them.
    if (!GameData::Facility().HallGroupActive())
        *cacheSubHallTabView = SUB_TAB::UNKNOWN;
    storeTab = *cacheTabView;
    subVipTab = *cacheSubVipTabView;
    subHallTab = *cacheSubHallTabView;
    facilityTypeFocus = cachedFocus->cacheFacilityTypeFocus;
    facilitySlotIndexFocus = cachedFocus->cacheFacilitySlotIndexFocus;
    // Comes after the cached values are copied, so that a request from the session overrides them.
    CheckSessionStoreTab();

    // Ties a switcher to its member and its cache, so that a tap changes both before the view
    // loads. The callback holds references: the member lives as long as this view, and the cache
    // is static.
    const auto follow = [this]<class Tab, class Cache>(ct::TabSwitcher& switcher, Tab& shown, Cache& cache) {
        switcher.AddCallback(this, [this, &shown, &cache](const std::string& tabName, bool isSilent) {
            // ShowTabs sets the flag while it lights the tabs. Without it, lighting a tab would
            // come back here, and LoadUI would call ShowTabs again.
            if (isShowingTabs)
                return;
            *cache = shown = EnumHelpers<Tab>::Convert(tabName);
            OnTabSwitched(isSilent);
        });
    };
    follow(*TabSwitcher, storeTab, cacheTabView);
    follow(*TabSwitcherSubVip, subVipTab, cacheSubVipTabView);
    follow(*TabSwitcherSubHall, subHallTab, cacheSubHallTabView);
}

void PopupStoreView::CheckSessionStoreTab()
{
    const auto session = DataController::TakeSession<SessionStore>(SESSION_TYPE::POPUP_STORE);
    if (!session)
        return;
    // Clears the old scroll position too. It would otherwise be applied after the focus and carry
    // the list away from the requested row.
    ResetCache();
    storeTab = *cacheTabView = session->StoreStab;
    facilityTypeFocus = cachedFocus->cacheFacilityTypeFocus = session->FacilityTypeFocus;
    facilitySlotIndexFocus = cachedFocus->cacheFacilitySlotIndexFocus = session->FacilitySlotIndexFocus;

    // The sub-tab that the slot belongs to wins over the one in the request, which serves only
    // when the slot gives none.
    const SUB_TAB ofSlot = StoreAreas::SubTabOf(facilityTypeFocus, facilitySlotIndexFocus);
    const SUB_TAB subTab = ofSlot == SUB_TAB::UNKNOWN ? session->SubTab : ofSlot;
    if (storeTab == STORE_TAB::VIP_TAB)
        subVipTab = *cacheSubVipTabView = subTab;
    else if (storeTab == STORE_TAB::HALL_TAB)
        subHallTab = *cacheSubHallTabView = subTab;
}

/// Lights the tabs without calling back.
void PopupStoreView::ShowTabs()
{
    // Relies on UNKNOWN sorting below the first tab in both enums: max(UNKNOWN, OUTSIDE_TAB) gives
    // OUTSIDE_TAB, while a tab already chosen stays.
    storeTab = std::max(storeTab, STORE_TAB::OUTSIDE_TAB);
    subVipTab = std::max(subVipTab, SUB_TAB::SUB1_TAB);
    subHallTab = std::max(subHallTab, SUB_TAB::SUB1_TAB);
    isShowingTabs = true;
    TabSwitcher->SetActiveTab(storeTab);
    TabSwitcherSubVip->SetActiveTab(subVipTab);
    TabSwitcherSubHall->SetActiveTab(subHallTab);
    isShowingTabs = false;
}

void PopupStoreView::OnTabSwitched(bool isSilent)
{
    // Silence concerns only the sound; the view loads either way.
    if (!isSilent)
        MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    LoadUI();
}

SUB_TAB PopupStoreView::SubTab() const
{
    // Outside the VIP tab this gives the hall's sub-tab, even for tabs that have none, so it has
    // meaning only together with storeTab.
    return storeTab == STORE_TAB::VIP_TAB ? subVipTab : subHallTab;
}

void PopupStoreView::LoadUI()
{
    CheckSessionStoreTab();
    ShowTabs();
    const bool isVip = storeTab == STORE_TAB::VIP_TAB;
    // VIP rooms are offered only on the restaurant map. On an event's map that tab shows neither
    // the list nor the notice.
    const bool isOffered = !isVip || PurchaseReports::IsOnRestaurantMap();
    TabSwitcherSubHall->SetActive(storeTab == STORE_TAB::HALL_TAB && GameData::Facility().HallGroupActive());
    TabSwitcherSubVip->SetActive(isVip && isOffered);
    ObjLocked->SetActive(false);
    ObjMainView->SetActive(false);
    if (!isOffered)
        return;

    // The notice takes the area over and keeps it, and the clean and link handlers read it from
    // there later.
    if (auto area = StoreAreas::AreaOf(storeTab, SubTab()); area && !area->IsOpen())
        return ObjLocked->Show(std::move(*area));
    ObjMainView->SetActive(true);
    LoadGroupLoopScrollRect();
}

void PopupStoreView::LoadGroupLoopScrollRect()
{
    const GameDataFacility& facilities = GameData::Facility();
    std::vector<LoopMultiData<StoreProvideData>> rows;
    int32_t focusIndex = 0;
    for (StoreProvideData& row : StoreAreas::RowsOf(storeTab, SubTab())) {
        const auto type = EnumHelpers<FACILITY_TYPE>::Convert(row.FacilityType);
        // A row counts as open only if its slot exists and its type is not locked in it; the
        // answer picks the prefab.
        const bool isOpen = facilities.FacilitySlotFromType(type, row.SlotIndex)
            && !facilities.CheckLockFromType(type, row.SlotIndex);
        // Must come before the row is moved from below. The size before the push is the row's own
        // index: with two rows already in, the third gets 2. Without a match the list opens at
        // index 0.
        if (row.FacilityType == facilityTypeFocus && row.SlotIndex == facilitySlotIndexFocus)
            focusIndex = static_cast<int32_t>(rows.size());
        rows.push_back({std::move(row), isOpen ? PrefabType::Type_02 : PrefabType::Type_01});
    }
    InitRecycleListMulti->InitData(
        std::move(rows), focusIndex, [this](Component& row) { groupEntityUIFocus = row.Get<GroupEntityUI>(); });
    // The exchange empties the cache, so the position serves one load only and later loads go by
    // the focused row. It is applied last because it is more exact than the index.
    if (const Vec2 position = std::exchange(cachedFocus->cacheContentPosition, {}); position != Vec2{})
        InitRecycleListMulti->SetViewToCachePosition(position);
}

bool PopupStoreView::CheckLoadUITutorial()
{
    TutorialManager& tutorial = MainGame::Tutorial();
    // The first step that matches decides. Its tab is shown but not cached, so the tutorial does
    // not change where the store opens later.
    for (const auto& [step, tab] : kTutorialTabs) {
        if (tutorial.MatchStep(step)) {
            storeTab = tab;
            ShowTabs();
            ObjLocked->ShowForTutorial(tutorial.GetUnlockStepFacilityLevelConfigsData(step));
            return true;
        }
    }
    return false;
}

void PopupStoreView::SendDataTutorial(EnumTutorialStep step)
{
    const Ref<TutorialView> overlay = MainGame::Tutorial().TutorialView;
    if (!overlay)
        return;
    switch (step) {
    case EnumTutorialStep::OutsideUnlock_Click:
    case EnumTutorialStep::HallUnlock_Click:
    case EnumTutorialStep::KitchenUnlock_Click: overlay->FocusToTarget(ObjLocked->BtnClean); break;
    case EnumTutorialStep::KitchenBuyCookTopUnlock_Click:
    case EnumTutorialStep::CalculatorUnlock_Click:
        // Only a locked row has the unlock button, so both the row and its button are checked
        // before the overlay points at it.
        if (groupEntityUIFocus && groupEntityUIFocus->BtnUnlock)
            overlay->FocusToTarget(groupEntityUIFocus->BtnUnlock);
        break;
    // The request waits in the session until the player taps the hall tab; the tap then leads
    // through OnTabSwitched to LoadUI, which takes it and focuses the row.
    case EnumTutorialStep::CalculatorUnlockHallTab_Click:
        DataController::SetSession(
            SESSION_TYPE::POPUP_STORE, GameData::Facility().EntityGroupInStoreTab(FACILITY_TYPE::HallCalculate));
        // Tapping the tab that is already open must load the row too.
        TabSwitcher->LastActiveTabName.clear();
        overlay->FocusToTarget(BtnHall);
        break;
    default: break;
    }
}

void PopupStoreView::OnUIEvent(std::string_view viewName, std::string_view message, const Payload& eventData)
{
    if (viewName != ViewName)
        return;
    // Null when the payload is of another type. The theme detail needs the name and is ignored
    // without it, while the shop opens either way and uses it only to choose a group.
    const auto eventName = eventData.As<EventNameType>();
    if (message == "REFRESH_UI") {
        LoadUI();
    } else if (message == "Tutorial_Click") {
        if (const auto step = eventData.As<EnumTutorialStep>())
            SendDataTutorial(*step);
    } else if (message == "CACHE_VIEW_AND_CLOSE_POPUP") {
        // Without a row in the payload the popup still closes, but the place is not remembered.
        if (const auto row = eventData.As<StoreProvideData>())
            SetCacheFocus(row->FacilityType, row->SlotIndex);
        // The purchase may have brought up another popup meanwhile.
        CloseSelf();
    } else if (message == "SHOW_THEME_DETAIL" && eventName) {
        SendEvent("PopupThemeDetail", "THEME_DETAIL", *eventName);
        Action("POPUP_THEME_DETAIL");
    } else if (message == "SHOW_SHOP_PACK") {
        DataController::SetSession(SESSION_TYPE::OPEN_TAB_NAME, "BTN_PACK");
        if (eventName)
            DataController::SetSession(SESSION_TYPE::SHOP_MAIN_GROUP_FOCUS, "Decoration");
        Action("SHOW_SHOP_MAIN");
    } else if (message == "POPUP_CAT_SUPPLY") {
        Action("POPUP_CAT_SUPPLY");
    }
}

// Closing by hand forgets the row and the scroll position but keeps the tabs, so the next visit
// opens the same tab afresh.
void PopupStoreView::OnclickClose()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_popup_close);
    Close();
    *cachedFocus = {};
}

void PopupStoreView::OnclickClean()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // The tutorial furnishes its rooms itself.
    if (MainGame::Tutorial().TutorialShowing)
        return ClosePopup();
    // The check must pass before anything closes, so that a refused player stays at the notice.
    if (!ObjLocked->CheckCanClean())
        return;
    ClosePopup();
    const StoreArea& area = ObjLocked->Area();
    for (const auto* row : area.facilityUnlock) {
        // Each listed facility goes into the area's one slot for cleaning; a name that the tables
        // lack is passed over and the rest still go in.
        if (const auto* config = FacilityConfigs::Instance->Index_FacilityName.Find(row->FacilityName))
            GameData::Facility().UnlockedFacility(area.slotIndexClean, config->FacilityType, config->FacilityName);
    }
}

void PopupStoreView::ClosePopup()
{
    // The room goes by the tab on show, which can be a default or a tutorial's tab that the cache
    // does not hold.
    const IN_VIEW room = StoreAreas::RoomOf(storeTab, *cacheSubVipTabView);
    if (room != IN_VIEW::Unknown && GameViewUI::Instance)
        GameViewUI::Instance->SetView(room, true);
    Close();
}

void PopupStoreView::OnclickLinkTier()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // The area must have a required tier, as its row is read without a check.
    DataController::SetSession(SESSION_TYPE::POPUP_TIER, SessionDataTier{ObjLocked->Area().tierRequire->TierName});
    Action("POPUP_TIER");
}

void PopupStoreView::OnclickLinkFacility()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // The store is already open, so it loads at once to take the handed-over row. The required
    // facility is looked for in the first slot, whatever slot the area has.
    if (HandOverStoreRow(ObjLocked->RequiredFacilityName(), GameDataFacility::kFirstSlot))
        LoadUI();
}

void PopupStoreView::OnclickItem(Ref<EntityStoreUI> card)
{
    ShowInfo(card->FacilityName(), card->FacilityType(), card->SlotIndex());
}

void PopupStoreView::OnClickItemInGroup(Ref<GroupEntityUI> row)
{
    // A locked row has no card to ask, so the city's own model stands in for it.
    ShowInfo(row->GetFacilityName(), row->FacilityType(), row->FacilitySlotIndex());
}

void PopupStoreView::ShowInfo(std::string facilityName, std::string facilityType, int32_t slotIndex)
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // The place is stored before the other popup opens, while the list still has its cells. The
    // event then tells that popup which model to show before the action brings it up.
    SetCacheFocus(std::move(facilityType), slotIndex);
    SendEvent("PopupStoreInfo", "STORE_INFO",
        StoreProvideData{.FacilityName = std::move(facilityName), .SlotIndex = slotIndex});
    Action("POPUP_STORE_INFO");
}

void PopupStoreView::SetCacheFocus(std::string facilityType, int32_t slotIndex)
{
    cachedFocus->cacheFacilityTypeFocus = std::move(facilityType);
    cachedFocus->cacheFacilitySlotIndexFocus = slotIndex;
    CalculateContentPosition();
}

void PopupStoreView::CalculateContentPosition()
{
    // Takes the first index with a live cell as the top row and stores it together with the scroll
    // position, in place of the row that SetCacheFocus was given. That row remains the focus only
    // if no cell is live.
    const Ref<RecyclingList> list = InitRecycleListMulti->Get<RecyclingList>();
    for (int index = 0; index < list->Count(); ++index) {
        if (const Ref<Node> cell = list->CellOf(index)) {
            const Ref<GroupEntityUI> topRow = cell->Get<GroupEntityUI>();
            *cachedFocus = {topRow->FacilityType(), topRow->FacilitySlotIndex(), InitRecycleListMulti->ViewPosition()};
            return;
        }
    }
}

} // namespace ct
