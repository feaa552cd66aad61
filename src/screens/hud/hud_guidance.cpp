/*
 * Decides when a lesson is due and which button the player is led to. Once a frame, Update reports
 * the due rows of kSituations to the tutorial manager, passing CallbackTutorialTrigger for lessons
 * that point into the scene. In the other direction, SendDataTutorial takes a step and picks a
 * button on the display or in a room, sometimes noting in the session what the screen behind it
 * should open on. Both ways end in PointAt, which does nothing without an overlay or a button, so
 * the lookups before it may return null.
 */
#include "screens/hud/hud_guidance.h"

#include "config/facility_tables.h"
#include "config/staff_tables.h"
#include "core/game_data.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_facility.h"
#include "core/rules/game_data_staff.h"
#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "framework/data_controller.h"
#include "framework/views/view_manager.h"
#include "progression/quests/main_game_progression_quest.h"
#include "progression/tutorial/tutorial_manager.h"
#include "progression/tutorial/views/tutorial_view.h"
#include "screens/hud/event_banner_position_controller.h"
#include "screens/hud/gameplay_main_ui_view.h"
#include "screens/hud/quest_notice.h"
#include "screens/hud/room_menu.h"
#include "screens/staff/popup_staff_view.h"
#include "simulation/dining/tables/table.h"
#include "simulation/dining/tables/table_controller.h"
#include "simulation/dining/tables/table_ui.h"
#include "simulation/dining/visitors/visitor.h"
#include "simulation/game_play.h"
#include "simulation/kitchen/cook_ui.h"
#include "simulation/kitchen/kitchen_controller.h"
#include "simulation/rooms/game_view_ui.h"
#include "simulation/rooms/inside_controller.h"
#include "simulation/rooms/unlock_requirement.h"

namespace ct {

REGISTER_COMPONENT(HudGuidance, Component)

namespace {

/// Time for the camera or the banner row to come to rest.
constexpr float kSettleSeconds = 0.5f;
constexpr float kSecondsToReadQuest = 2;

Ref<TutorialView> Overlay()
{
    return MainGame::Tutorial().TutorialView;
}

void PointAt(Ref<Button> button, bool isOnDisplay = true, float delay = 0)
{
    if (Overlay() && button)
        Overlay()->FocusToTarget(button, isOnDisplay, delay);
}

// The camera is sent to the button first, and the overlay is told to wait half a second, so that
// it marks the button where it ends up and not where it was when the camera set off.
void LookAndPointAt(Ref<Button> button)
{
    if (!Overlay() || !button)
        return;
    GameViewUI::Instance->CameraFocus(button->GetNode()->WorldPosition());
    PointAt(button, false, kSettleSeconds);
}

// Opens nothing by itself: it leaves the group in the session for the store to find, so it must
// run before the player can press the store button.
void OpenStoreOn(FACILITY_TYPE type)
{
    DataController::SetSession(SESSION_TYPE::POPUP_STORE, GameData::Facility().EntityGroupInStoreTab(type));
}

// Gives a button only while the first hall table is in exactly this status. Once the table has
// moved on from SITTING, for example, a lookup for TakeOrder yields null and nothing is pointed
// at.
Ref<Button> FirstTableButton(TABLE_STATUS status)
{
    const Ref<Table> table = GamePlay::Tables().GetTable(FACILITY_TYPE::HallTable1, GameDataFacility::kFirstSlot);
    return table && table->Status == status && table->TableUI ? table->TableUI->BtnClick : nullptr;
}

// The answer holds for this moment only, because tables, plates and visitors come and go. Null
// means there is nothing to press right now, such as when no plate is waiting to be served.
Ref<Button> SceneButtonFor(EnumCondition condition)
{
    switch (condition) {
    case EnumCondition::TakeOrder: return FirstTableButton(TABLE_STATUS::SITTING);
    case EnumCondition::Bill: return FirstTableButton(TABLE_STATUS::BILLING);
    case EnumCondition::CleanTable: return FirstTableButton(TABLE_STATUS::DIRTY);
    case EnumCondition::ServePizza: {
        const Ref<CookUI> plate = GamePlay::Kitchens().GetCookUIIsWaitingServePizza();
        return plate ? plate->TutBtnClickPizzaCooked : nullptr;
    }
    case EnumCondition::ServeDishes: {
        const Ref<CookUI> plate = GamePlay::Kitchens().GetCookUIIsWaitingServeFood();
        return plate ? plate->TutBtnClickFoodCooked : nullptr;
    }
    case EnumCondition::ClaimCatReward: return GamePlay::Instance->BtnCat;
    case EnumCondition::ServeVisitor: {
        const Ref<Visitor> visitor = GamePlay::Instance->CheckAndGenerateVisitorQuestTutorial();
        return visitor ? visitor->BtnTutorialHide : nullptr;
    }
    default: return nullptr;
    }
}

bool CanPay(const std::string& group, const std::string& name, const std::string& value)
{
    return MainGame::UserResourceManager().CheckResourcesAvailable({group, name, value});
}

// The price is that of the facility's first level. Without a config row the answer is no, so the
// lesson waits instead of sending the player to something that cannot be paid for.
bool CanBuyCalculator()
{
    const auto* row = GameData::Facility().FirstFacilityLevelConfigDataFromType(FACILITY_TYPE::HallCalculate);
    return row && CanPay(row->CostResourceGroup, row->CostResourceName, row->CostResourceValue);
}

bool CanHireFirstWaiter()
{
    const auto* row = GameData::Staff().StaffConfigData(HudGuidance::kFirstWaiter);
    return row && CanPay(row->ResourceGroupRecruit, row->ResourceNameRecruit, row->ResourceValueRecruit);
}

bool IsFirstVisitorWaiting()
{
    // The finished step is tested first, so that the call below, which may bring a visitor into
    // being, is not made any more once this lesson has been learned.
    if (MainGame::Tutorial().IsCompleteTutorialStep(EnumTutorialStep::ServeVisitorClaim_Click))
        return false;
    const Ref<Visitor> visitor = GamePlay::Instance->CheckAndGenerateVisitorQuestTutorial();
    return visitor && visitor->Status == VisitorStatus::WaitingTransaction;
}

/// A lesson that is due while its quest is the current one.
struct Situation {
    std::string_view QuestName;
    EnumCondition Condition;
    // When true, the tutorial manager is given CallbackTutorialTrigger, which finds the button in
    // the restaurant; when false it is given no callback.
    bool PointsIntoScene = false;
    // Rows that leave this out are ready as soon as their quest is current.
    bool (*IsReady)() = [] { return true; };
};

// Several rows may share a quest: all five steps of SERVE_TABLE_1 are reported in this order while
// it is current. The names must match the quest names in the config exactly, or the row is never
// due.
const Situation kSituations[] = {
    {"SERVE_TABLE_1", EnumCondition::TakeOrder, true},
    {"SERVE_TABLE_1", EnumCondition::ServePizza, true},
    {"SERVE_TABLE_1", EnumCondition::ServeDishes, true},
    {"SERVE_TABLE_1", EnumCondition::Bill, true},
    {"SERVE_TABLE_1", EnumCondition::CleanTable, true},
    {"UNLOCK_CALCULATOR", EnumCondition::UnlockCalculator, false, CanBuyCalculator},
    {"UNLOCK_STAFF_1", EnumCondition::UnlockStaff, false, CanHireFirstWaiter},
    {"CLAIM_CAT_REWARD_1", EnumCondition::ClaimCatReward, true,
        [] { return GamePlay::Instance->CheckCatCollect(false); }},
    {"CREATE_NEW_DISH_1", EnumCondition::CreateNewDish},
    {"UPGRADE_YOUR_RESTAURANT_1", EnumCondition::UpgradeRestaurant},
    {"SERVE_VISITOR_1", EnumCondition::ServeVisitor, true, IsFirstVisitorWaiting},
};

void ReportSituations()
{
    if (!GamePlay::Instance || HudGuidance::IsScreenBusy())
        return;
    const std::string quest = MainGame::ProgressionQuest().GetCurrentQuestName();
    for (const Situation& situation : kSituations) {
        // The screen is tested again for each row, because a trigger reported by an earlier row
        // may just have started a lesson. IsReady comes last, so its cost and side effects are
        // limited to rows of the current, unfinished quest.
        if (situation.QuestName != quest || MainGame::ProgressionQuest().IsFinishQuestName(quest)
            || HudGuidance::IsScreenBusy() || !situation.IsReady())
            continue;
        MainGame::Tutorial().CheckTutorialTrigger(
            situation.Condition, situation.PointsIntoScene ? HudGuidance::CallbackTutorialTrigger : nullptr);
    }
}

} // namespace

bool HudGuidance::IsScreenBusy()
{
    return MainGame::Tutorial().TutorialShowing || ViewManager::CheckExistView();
}

GameplayMainUIView& HudGuidance::Display() const
{
    return *Get<GameplayMainUIView>();
}

void HudGuidance::Update()
{
    // The delay starts at one second and only runs down, so the display gets a moment to come up
    // before the first report; after that, situations are reported every frame.
    if (timeCheckTutorialTriggerDelay > 0)
        timeCheckTutorialTriggerDelay -= Time::Delta();
    else
        ReportSituations();
    CheckRequestFocusEventBanner();
}

void HudGuidance::CallbackTutorialTrigger(EnumCondition condition)
{
    // By the time the callback runs the restaurant may be gone, and SceneButtonFor relies on it
    // being there.
    if (Overlay() && GamePlay::Instance)
        LookAndPointAt(SceneButtonFor(condition));
}

// Steps that lead to a store, staff or kitchen screen write the session before pointing, since the
// player may press the button at once. Steps without a case here are left alone.
void HudGuidance::SendDataTutorial(EnumTutorialStep step)
{
    GameplayMainUIView& display = Display();
    using enum EnumTutorialStep;
    switch (step) {
    case OutsideStore_Click: return PointAtCleaning(FACILITY_TYPE::OutsideFloorTile, IN_VIEW::Outside, false);
    case OutsideNavigation_Click: return PointAt(display.Rooms->BtnNav);
    case OutsideHall_Click: return PointAt(display.Rooms->BtnHall);
    case HallStore_Click: return PointAtCleaning(FACILITY_TYPE::HallFloor, IN_VIEW::Hall, true);
    case KitchenStore_Click: return PointAtCleaning(FACILITY_TYPE::KitchenFloor, IN_VIEW::Kitchen, false);
    case KitchenBuyCookTopStore_Click: return PointAtStore(FACILITY_TYPE::KitchenCooktop);
    case HallGuideBook_Click: return PointAt(display.BtnGuideBook);
    // PointAtQuest has to wait some frames, so it runs as a routine while this call returns at
    // once.
    case HallQuest_Click: StartRoutine(PointAtQuest()); return;
    case HallClaimQuest_Click: return PointAt(display.Notice->BtnQuestClaim);
    case ReachWorldMap_Click: return PointAt(display.BtnWorldMap);
    case CalculatorQuestBlank_Click:
        // The call toggles the panel, so it may only be made while the panel is closed; otherwise
        // it would hide the quest the player is meant to read.
        if (!display.Notice->IsOpen())
            display.Notice->ShowHideProgressionQuestInfo();
        display.Notice->BtnQuestBlankInfo->SetActive(true);
        // The overlay holds back for two seconds, leaving the quest text readable before the
        // player is asked to press.
        return PointAt(display.Notice->BtnQuestBlankInfo, true, kSecondsToReadQuest);
    case CalculatorStore_Click: return PointAtStore(FACILITY_TYPE::KitchenChopCut);
    case UnlockStaffStore_Click:
        DataController::SetSession(SESSION_TYPE::POPUP_STAFF, STAFF_TAB::ASSEMBLER_TAB);
        // The button is unlocked only when there is an overlay to point at it. CreateNewDish_Click
        // follows the same pattern.
        if (Overlay())
            display.SetStaffLocked(false);
        return PointAt(display.BtnStaff);
    case CreateNewDish_Click:
        DataController::SetSession(SESSION_TYPE::DEVELOP_PIZZA, false);
        if (Overlay())
            display.SetDevelopLocked(false);
        return PointAt(display.BtnDevelop);
    case UpgradeRestaurant_Click: return PointAt(display.BtnRestaurant);
    default: return;
    }
}

void HudGuidance::PointAtStore(FACILITY_TYPE type)
{
    OpenStoreOn(type);
    PointAt(Display().BtnStore);
}

// Prefers the cleaning sign that stands in the room. If the room has no sign, or its first sign
// has no button, the player is led to the store button instead, with the store set to the same
// floor.
void HudGuidance::PointAtCleaning(FACILITY_TYPE floor, IN_VIEW room, bool moveCamera)
{
    const auto signs = GameViewUI::Instance->InsideController->GetUnlockRequirementView(room);
    if (signs.empty() || !signs.front()->BtnClean)
        return PointAtStore(floor);
    // The session is filled on this path too, so that the store opens on this floor whichever way
    // the player gets there.
    OpenStoreOn(floor);
    if (moveCamera)
        LookAndPointAt(signs.front()->BtnClean);
    else
        PointAt(signs.front()->BtnClean, false);
}

Routine HudGuidance::PointAtQuest()
{
    // False refreshes the notice without toggling its panel. The frames that follow let the change
    // take effect before its button is pointed at.
    Display().Notice->CheckNotifyProgressionQuest(false);
    co_await Frames(3);
    PointAt(Display().Notice->BtnQuest);
}

void HudGuidance::CheckRequestFocusEventBanner()
{
    // A request made while a view or a lesson is open is kept, not dropped, and is served on the
    // first free frame.
    if (!requestFocusEventGeneral || IsScreenBusy())
        return;
    // Cleared before the trigger is reported, so one request leads to one report even if the
    // tutorial does not take it up.
    requestFocusEventGeneral = false;
    // The callback may come later than this frame, so it holds a reference to the component and
    // checks it before starting the routine.
    MainGame::Tutorial().CheckTutorialTrigger(Display().EventBannerPositionController->GetTutorialTriggerConditon(),
        [guidance = Ref<HudGuidance>(this)](EnumCondition condition) {
            if (guidance)
                guidance->StartRoutine(guidance->PointAtBanner(condition));
        });
}

// The banner is looked up after one frame, then given half a second for its row to come to rest.
// Only after it has been pointed at is it saved as focused, so a routine cut short before that
// leaves no record.
Routine HudGuidance::PointAtBanner(EnumCondition condition)
{
    co_await NextFrame();
    const Ref<EventBannerPositionController> banners = Display().EventBannerPositionController;
    const Ref<Button> banner = banners->GetFocusEventBanner(condition);
    co_await Seconds(kSettleSeconds);
    PointAt(banner);
    banners->SaveFocusEventBanner(condition);
}

} // namespace ct
