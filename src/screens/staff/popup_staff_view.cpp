/*
 * Fills the staff screen with one card for each member of the chosen role, or with the events'
 * outfits on the outfit tab. OnStart must settle staffTab before LoadUI reads it; later, tab
 * clicks and REFRESH_UI events lead to LoadUI again. The static CacheTabView outlives the view and
 * carries the last clicked tab to the next opening, until ResetCache clears it. Details open in
 * other popups, which are sent their data first and opened second.
 */
#include "screens/staff/popup_staff_view.h"

#include "core/game_data.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/notices/ui_notice_controller.h"
#include "core/rules/game_data_staff.h"
#include "data/enums/screens.h"
#include "engine/templates/component_type.h"
#include "framework/data_controller.h"
#include "framework/views/tab_switcher.h"
#include "progression/tutorial/tutorial_manager.h"
#include "progression/tutorial/views/tutorial_view.h"
#include "screens/staff/entity_staff_ui.h"
#include "screens/staff/skins/event_outfits.h"

namespace ct {

REGISTER_COMPONENT(PopupStaffView, BaseView)

namespace {

// Ties a role's tab to the two notices that can draw the player to it. The outfit tab has no such
// row.
struct RoleTab {
    STAFF_TAB tab;
    STAFF_TYPE role;
    UINoticeType canHire;
    UINoticeType canTrain;
};

using enum UINoticeType;
// The order counts: TabWithNews takes the first match, so waiters win over cooks when both have
// the same kind of notice.
constexpr std::array kRoleTabs{
    RoleTab{STAFF_TAB::WAITER_TAB, STAFF_TYPE::Waiter, HasUnlockStaffWaiter, HasUpgradeStaffWaiter},
    RoleTab{STAFF_TAB::CASHIER_TAB, STAFF_TYPE::Cashier, HasUnlockStaffCashier, HasUpgradeStaffCashier},
    RoleTab{STAFF_TAB::ASSEMBLER_TAB, STAFF_TYPE::Assembler, HasUnlockStaffAssembler, HasUpgradeStaffAssembler},
    RoleTab{STAFF_TAB::COOK_TAB, STAFF_TYPE::Cook, HasUnlockStaffCook, HasUpgradeStaffCook},
    RoleTab{STAFF_TAB::WELCOME_TAB, STAFF_TYPE::Welcome, HasUnlockStaffWelcome, HasUpgradeStaffWelcome},
};

// Compared with the StaffName of the cards, so it has to match the name in the staff data exactly.
constexpr std::string_view kFirstHire = "Mile";

/// Someone to hire comes before someone to train.
STAFF_TAB TabWithNews()
{
    // The outer loop runs over pointers to members, so one kind of notice is tried on all roles
    // before the next. A cook to hire therefore beats a waiter to train.
    for (const auto notice : {&RoleTab::canHire, &RoleTab::canTrain}) {
        for (const RoleTab& roleTab : kRoleTabs) {
            if (UINoticeController::Instance->IsNotice(roleTab.*notice))
                return roleTab.tab;
        }
    }
    return STAFF_TAB::UNKNOWN;
}

std::vector<std::string> StaffOf(STAFF_TAB tab)
{
    // A tab without a role, such as OUTFIT_TAB or UNKNOWN, gives an empty list, which leaves
    // LoadUI with no staff cards to show.
    const auto found = std::ranges::find(kRoleTabs, tab, &RoleTab::tab);
    return found == kRoleTabs.end() ? std::vector<std::string>{} : GameData::Staff().StaffNameGroup(found->role);
}

} // namespace

void PopupStaffView::OnStart()
{
    InitTabSwitcher();
    LoadUI();
}

void PopupStaffView::InitTabSwitcher()
{
    // The remembered tab goes before the tab with news, but a tab asked for through the session
    // slot replaces either.
    staffTab = *CacheTabView == STAFF_TAB::UNKNOWN ? TabWithNews() : *CacheTabView;
    if (const auto asked = DataController::TakeSession<STAFF_TAB>(SESSION_TYPE::POPUP_STAFF)) {
        // The asked tab is not remembered, and the older memory is dropped too, so the next
        // opening does not jump back to it.
        ResetCache();
        staffTab = *asked;
    }
    // Reached when nothing is remembered, asked for or announced by a notice.
    if (staffTab == STAFF_TAB::UNKNOWN)
        staffTab = STAFF_TAB::WAITER_TAB;
    // The first tab is set before the callback is added; OnStart does the first LoadUI itself.
    TabSwitcher->SetActiveTab(staffTab);
    TabSwitcher->AddCallback(
        this, [this](const std::string& tabName, bool isSilent) { OnclickTabSwitcher(tabName, isSilent); });
}

void PopupStaffView::OnclickTabSwitcher(const std::string& tabName, bool isSilent)
{
    if (!isSilent)
        MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // The switcher's tab names must be spelled like the STAFF_TAB values. Any other name becomes
    // UNKNOWN and leaves both lists empty.
    staffTab = *CacheTabView = FindEnum<STAFF_TAB>(tabName).value_or(STAFF_TAB::UNKNOWN);
    LoadUI();
}

void PopupStaffView::LoadUI()
{
    // Runs on the outfit tab as well: the empty list it gets there clears away the previous role's
    // cards.
    entityStaffUIs.Show(PrefabEntityStaffUI, StaffOf(staffTab), std::mem_fn(&EntityStaffUI::InitData));
    if (staffTab == STAFF_TAB::OUTFIT_TAB)
        groupOutfitUIs.Show(PrefabGroupOutfitUI, EventsWithOutfits(), std::mem_fn(&GroupSkinUI::InitData));
    else
        groupOutfitUIs.HideFrom(0);
}

void PopupStaffView::OnUIEvent(std::string_view viewName, std::string_view message, const Payload& eventData)
{
    if (viewName != ViewName)
        return;
    if (message == "REFRESH_UI") {
        // The branches below also check the payload's type, so a known message with the wrong kind
        // of data is dropped.
        LoadUI();
    } else if (const auto event = eventData.As<EventNameType>(); event && message == "SHOW_SKIN_DETAIL") {
        SendEvent("PopupSkinDetail", "SKIN_DETAIL", *event);
        Action("POPUP_SKIN_DETAIL");
    } else if (const auto step = eventData.As<EnumTutorialStep>(); step && message == "Tutorial_Click") {
        SendDataTutorial(*step);
    }
}

void PopupStaffView::SendDataTutorial(EnumTutorialStep step)
{
    const Ref<TutorialView> overlay = MainGame::Tutorial().TutorialView;
    if (!overlay)
        return;
    if (step == EnumTutorialStep::UnlockStaffWaiterTab_Click)
        overlay->FocusToTarget(BtnWaiter);
    if (step != EnumTutorialStep::UnlockStaffMileTab_Click)
        return;
    // The card can be found only while the tab that lists this member is loaded; otherwise the
    // overlay's focus is left alone.
    for (const Ref<EntityStaffUI>& card : entityStaffUIs.Cells()) {
        if (card->StaffName == kFirstHire)
            overlay->FocusToTarget(card->BtnView);
    }
}

void PopupStaffView::OnclickItem(Ref<EntityStaffUI> item)
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    SendEvent("PopupStaffInfo", "STAFF_INFO", item->StaffName);
    Action("POPUP_STAFF_INFO");
}

void PopupStaffView::OnclickClose()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_popup_close);
    // Closing here forgets the tab, so the next opening looks for news again. If the view goes
    // away by another path, the tab stays remembered.
    ResetCache();
    Close();
}

} // namespace ct
