/*
 * Carries out the tutorial's steps for the overlay, both when a step appears and when it is
 * finished. ProcessTutorial first lets AskForControl message whoever has the step's control; only
 * a step without one goes on to SetTheScene, which moves the camera, and to Speak.
 * CallbackTutorialClick applies what the finished step brings, such as furniture or dishes, and
 * then has the tutorial manager save it and choose the next. The current step is not stored here
 * but read from the manager on each call.
 */
#include "core/game_data.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_facility.h"
#include "core/rules/game_data_storage.h"
#include "framework/views/view_manager.h"
#include "platform/log.h"
#include "progression/tutorial/tutorial_manager.h"
#include "progression/tutorial/views/tutorial_view.h"
#include "screens/hud/gameplay_main_ui_view.h"
#include "simulation/dining/tables/table.h"
#include "simulation/dining/tables/table_controller.h"
#include "simulation/dining/tables/table_ui.h"
#include "simulation/game_play.h"
#include "simulation/kitchen/kitchen_controller.h"
#include "simulation/kitchen/sink_ui.h"
#include "simulation/rooms/game_view_ui.h"
#include "simulation/rooms/inside_controller.h"
#include "simulation/rooms/outside_controller.h"
#include "simulation/rooms/unlock_requirement.h"

namespace ct {
namespace {

using enum EnumTutorialStep;

// The same message serves every view; the step sent along tells them apart.
constexpr std::string_view kClickMessage = "Tutorial_Click";
// Both the limit below which cash is lent and the amount that is lent.
constexpr int64_t kCooktopCash = 400;
constexpr float kMapTurnSeconds = 0.8f;
constexpr float kOrderingSeconds = 3;
constexpr float kServingSeconds = 1;

/// The situation whose reporter points at the step's control.
std::optional<EnumCondition> SituationOf(EnumTutorialStep step)
{
    // A click step that starts from a reported situation needs a case here. Without one,
    // AskForControl goes by its name and sends it to the popup layer.
    switch (step) {
    case KitchenWashDishes_Click: return EnumCondition::WashDishes;
    case HallCashierLazy_Click: return EnumCondition::CashierLazy;
    case UnlockEventQuestBeginer_Click: return EnumCondition::EventQuestBeginner;
    case UnlockEventLDBFake_Click: return EnumCondition::EventLDBFake;
    case UnlockEventLDBBeginner_Click: return EnumCondition::EventLDBBeginner;
    case CleanVIP1_Click: return EnumCondition::CleanVIP1;
    case CleanVIP2_Click: return EnumCondition::CleanVIP2;
    case CleanVIP3_Click: return EnumCondition::CleanVIP3;
    case TakeOrder_Click: return EnumCondition::TakeOrder;
    case ServePizza_Click: return EnumCondition::ServePizza;
    case ServeDishes_Click: return EnumCondition::ServeDishes;
    case Bill_Click: return EnumCondition::Bill;
    case CleanTable_Click: return EnumCondition::CleanTable;
    case ClaimCatReward_Click: return EnumCondition::ClaimCatReward;
    case ServeVisitor_Click: return EnumCondition::ServeVisitor;
    default: return std::nullopt;
    }
}

/// Asks whoever has the step's control to point at it. False for a step that has none.
bool AskForControl(EnumTutorialStep step)
{
    // The order of the tests matters, from the most specific to the name's ending. TakeOrder_Click
    // also ends in "_Click", for example, and would go to the popups if its situation were not
    // looked up first.
    switch (step) {
    case OutsideStore_Click:
    case OutsideNavigation_Click:
    case OutsideHall_Click:
    case HallStore_Click:
    case KitchenStore_Click:
    case KitchenBuyCookTopStore_Click:
    case HallQuest_Click:
    case HallClaimQuest_Click:
    case ReachWorldMap_Click:
    case CalculatorQuestBlank_Click:
    case CalculatorStore_Click:
    case UnlockStaffStore_Click:
    case CreateNewDish_Click:
    case UpgradeRestaurant_Click: ViewManager::SendEventLayer(VIEW_LAYER::MAIN, kClickMessage, step); return true;
    case ReachWorldMap_Full_Map_Click:
    case ReachWorldMap_Conditions_Click:
    case ReachWorldMap_NextStage_Click:
        ViewManager::SendEvent("PopupWorldMapRequirements", kClickMessage, step);
        return true;
    case ReachWorldMap_Map_View_Click: ViewManager::SendEvent("PopupWorldMap", kClickMessage, step); return true;
    default: break;
    }
    // A situation step counts as handled even if no callback is waiting. The storage steps are a
    // range in declaration order, so a step declared between its two ends is sent to Storage as
    // well.
    if (const auto situation = SituationOf(step))
        MainGame::Tutorial().InvokeTutorialTrigger(*situation);
    else if (step >= ServeVisitorBlankStorageInfo_Click && step <= ServeVisitorBack_Click)
        ViewManager::SendEvent("Storage", kClickMessage, step);
    else if (ToString(step).ends_with("_Click"))
        ViewManager::SendEventLayer(VIEW_LAYER::POPUP, kClickMessage, step);
    else
        return false;
    return true;
}

void ShowRoom(IN_VIEW room)
{
    GameViewUI::Instance->SetView(room, true);
}

void LookAt(const Ref<Button>& control)
{
    // The control must exist, as it is dereferenced at once.
    GameViewUI::Instance->CameraFocus(control->GetNode()->WorldPosition());
}

/// Turns the camera to what the chef is about to speak of.
void SetTheScene(EnumTutorialStep step)
{
    switch (step) {
    case OutsideMaster_Dialog:
        // The test for an empty list has to come before front(). With no sign, or a sign without
        // its button, the camera stays where it is.
        if (const auto signs = GameViewUI::Instance->InsideController->GetUnlockRequirementView(IN_VIEW::Outside);
            !signs.empty() && signs.front()->BtnClean)
            LookAt(signs.front()->BtnClean);
        return;
    case HallMasterClean_Dialog:
    case HallMasterBook_Dialog:
    case HallCashierLazy_Dialog:
    case HallCashierLazyEnd_Dialog:
    case UnlockStaff_Dialog: return ShowRoom(IN_VIEW::Hall);
    case KitchenMaster_Dialog:
    case KitchenBuyCookTopMaster_Dialog:
    case KitchenMasterEnd_Dialog: return ShowRoom(IN_VIEW::Kitchen);
    case KitchenMasterGiveName_Dialog:
    case OutsideMasterCongratulation_Dialog: return ShowRoom(IN_VIEW::Outside);
    case KitchenWashDishes_Dialog:
        // Without a sink to look at, the whole kitchen is shown instead.
        if (const Ref<SinkUI> sink = GamePlay::Kitchens().SinkUI)
            return LookAt(sink->BtnClean);
        return ShowRoom(IN_VIEW::Kitchen);
    case CleanVIP1_Dialog: return ShowRoom(IN_VIEW::VIP1);
    case CleanVIP2_Dialog: return ShowRoom(IN_VIEW::VIP2);
    case CleanVIP3_Dialog: return ShowRoom(IN_VIEW::VIP3);
    default: return;
    }
}

void LendCashForCooktop()
{
    // Adds the full amount, not the difference: 399 becomes 799, while 400 stays as it is.
    if (MainGame::UserResourceManager().GetResourceConsumableValue(RESOURCE_CONSUMABLES::Cash) < kCooktopCash)
        MainGame::UserResourceManager().Add(RESOURCE_CONSUMABLES::Cash, kCooktopCash);
}

void Furnish(EnumTutorialStep step)
{
    // Comes first, so that the furniture is unlocked before the outside is set up or the kitchen
    // shown. The main view is refreshed last, after all these changes.
    MainGame::Tutorial().UnlockStep(step);
    if (step == OutsideUnlock_Click)
        GameViewUI::Instance->OutsideController->InitOutside(true);
    else if (step == KitchenUnlock_Click)
        ShowRoom(IN_VIEW::Kitchen);
    ViewManager::SendEvent("GameplayMainUI", "REFRESH_UI");
}

Vec2 FirstTablePosition()
{
    // Either the table or its UI may be missing; the hall's camera point then stands in, so
    // callers always get a position.
    const Ref<Table> table = GamePlay::Tables().GetTable(FACILITY_TYPE::HallTable1, GameDataFacility::kFirstSlot);
    if (table && table->TableUI)
        return table->TableUI->BtnClick->GetNode()->WorldPosition();
    return GameViewUI::Instance->InsideController->PointVCamHall->WorldPosition();
}

} // namespace

void TutorialView::ProcessTutorial()
{
    // CurrentStep gives Unknown for a name that the enum lacks, so a step known only to the config
    // table is logged and shows nothing.
    const EnumTutorialStep step = MainGame::Tutorial().CurrentStep();
    if (step == Unknown || step == total) {
        Log::Error("[ProcessTutorial] - Not support step: {} in EnumTutorialStep", MainGame::Tutorial().TutorialStep);
        return;
    }
    // Whoever has the control takes over from here, so such a step neither moves the camera below
    // nor speaks.
    if (AskForControl(step))
        return;

    SetTheScene(step);
    switch (step) {
    case OutsideConfirmName_InputField: return; // the naming popup finishes it
    case KitchenBuyCookTopMaster_Dialog: Speak(); return LendCashForCooktop();
    case KitchenMasterEnd_Dialog: return Speak("POPUP_NEW_DISH");
    case KitchenMasterGiveName_Dialog: return Speak("POPUP_GIVE_NAME");
    case ReachWorldMap_Dialog4: return Speak("", false, kMapTurnSeconds);
    default: return Speak();
    }
}

void TutorialView::CallbackTutorialClick()
{
    TutorialManager& tutorial = MainGame::Tutorial();
    const Ref<GameViewUI> restaurant = GameViewUI::Instance;
    // Steps without a case bring nothing of their own and are simply saved.
    switch (const EnumTutorialStep step = tutorial.CurrentStep()) {
    case OutsideUnlock_Click:
    case HallUnlock_Click:
    case KitchenUnlock_Click: Furnish(step); break;
    case KitchenCollectNewDish_Click: tutorial.TurtorialRewards(); break;
    case TakeOrder_Click:
        restaurant->CamCameraFocusDelay(
            restaurant->InsideController->PointVCamKitchen->WorldPosition(), kOrderingSeconds);
        break;
    case ServeDishes_Click: restaurant->CamCameraFocusDelay(FirstTablePosition(), kServingSeconds); break;
    case CalculatorQuestBlank_Click: GameplayMainUIView::Instance->ShowHideProgressionQuestInfo(); break;
    case ServeVisitor_Click: GameData::Storage().ProcessBeforeTutorialMerge(); break;
    default: break;
    }
    // Comes last because it replaces the current step, and the next one should find the furniture,
    // dishes and storage changes above already made.
    tutorial.SaveAndNextStep();
}

} // namespace ct
