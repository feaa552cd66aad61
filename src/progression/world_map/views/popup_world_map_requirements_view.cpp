/*
 * Shows the player's current stage with its route, rewards and requirements, and offers the move
 * to the next one. OnStart picks one move button out of eight: fly or unlock, met or unmet, priced
 * or free. Both moves go through SettleUp, which pays and claims once. An unlock then moves on
 * directly, while a flight is handed to the world map, which makes the move when it lands. During
 * the tutorial the popup also answers with the control to highlight.
 */
#include "progression/world_map/views/popup_world_map_requirements_view.h"

#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/utils/main_game_utils.h"
#include "data/enums/restaurant.h"
#include "data/user_data.h"
#include "data/world_map_records.h"
#include "engine/templates/component_type.h"
#include "framework/data_controller.h"
#include "framework/views/view_manager.h"
#include "progression/tutorial/tutorial_manager.h"
#include "progression/tutorial/views/tutorial_view.h"
#include "progression/world_map/stage_departure.h"
#include "progression/world_map/world_map_controller.h"

#include <algorithm>

namespace ct {

REGISTER_COMPONENT(PopupWorldMapRequirementsView, StagePopupView)

void PopupWorldMapRequirementsView::OnStart()
{
    const WorldMapDataMain& world = UserData::WorldMapDataMain();
    // In Venice no route is looked up and no move button is shown.
    if (world.CurrentMapName == ToString(WorldMapRegionName::Venice))
        return ObjGroupRegionUnknown->SetActive(true);
    // The steps below read worldMapConfigLibData, so they run only once the route has been found.
    if (!ShowRoute(world.CurrentMapName, world.CurrentStageName))
        return;
    ShowTicket();
    ShowRewards(true);

    // Whether the requirements are met chooses between the normal and the disabled button; whether
    // there is a flight chooses between the fly and unlock pairs.
    const bool isMet = ShowRequirements(true);
    if (StageDeparture::FlightFrom(*worldMapConfigLibData).empty())
        ShowMoveButton(isMet ? BtnUnlock : BtnUnlockDisable, isMet ? ObjBtnUnlockNoCash : ObjBtnUnlockNoCashDisable);
    else
        ShowMoveButton(isMet ? BtnFly : BtnFlyDisable, isMet ? ObjBtnFlyNoCash : ObjBtnFlyNoCashDisable);
}

void PopupWorldMapRequirementsView::ShowMoveButton(Ref<ResourceHintUI> priced, Ref<Node> free) const
{
    const std::vector<GeneralResourceData> costs = StageDeparture::Costs(*worldMapConfigLibData);
    if (costs.empty() || std::ranges::any_of(costs, [](const auto& cost) { return cost.ValueLong() <= 0; }))
        return free->SetActive(true);

    // The button prices the last cost row, while PayCosts goes through each row. The colour judges
    // this one cost: with 300 in hand and a price of 500 it is red.
    GeneralResourceData cost = costs.back();
    priced->SetActive(true);
    priced->SetResourceName(cost, true);
    priced->TxtResourceValue->SetColor(MainGame::Utils().GetColor(
        MainGame::UserResourceManager().CheckResourcesAvailable(cost) ? ColorSupport::GreenInButtonGreen
                                                                      : ColorSupport::RedInButtonGreen));
}

void PopupWorldMapRequirementsView::OnUIEvent(
    std::string_view viewName, std::string_view message, const Payload& eventData)
{
    const Ref<TutorialView> overlay = MainGame::Tutorial().TutorialView;
    const auto step = eventData.As<EnumTutorialStep>();
    if (viewName != ViewName || message != "Tutorial_Click" || !overlay || !step)
        return;
    switch (*step) {
    case EnumTutorialStep::ReachWorldMap_Full_Map_Click: return overlay->FocusToTarget(ObjBtnFullMapTutorial);
    case EnumTutorialStep::ReachWorldMap_Conditions_Click:
        // The tutorial button is switched on just for this step, and the callback hides it again
        // before the step's click is handled.
        ObjBtnTutorial->SetActive(true);
        return overlay->FocusToTarget(ObjBtnTutorial, [this] { ObjBtnTutorial->SetActive(false); }, true, 0);
    case EnumTutorialStep::ReachWorldMap_NextStage_Click:
        ObjBtnNextRegionTutorial->SetActive(true);
        return overlay->FocusToTarget(ObjBtnNextRegionTutorial);
    default: return;
    }
}

void PopupWorldMapRequirementsView::OnclickClose()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_popup_close);
    Close();
}

void PopupWorldMapRequirementsView::OnclickWorldMap()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    Action("POPUP_WORLDMAP");
}

void PopupWorldMapRequirementsView::OnclickView()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    HandOverRequiredTier();
    ViewManager::PushView("PopupTier", VIEW_LAYER::POPUP);
}

void PopupWorldMapRequirementsView::OnClickViewRoom()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    LookAtRequiredRoom();
    Close();
}

bool PopupWorldMapRequirementsView::SettleUp()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_collect_new_dish);
    // The restaurant works on behind the popup, and may have moved up by itself.
    if (isSettled || worldMapConfigLibData != WorldMapController::CurrentStage()
        || !WorldMapController::CheckHasUnlockNewLocation(true))
        return false;
    // Set before anything is paid, so a second tap on the same popup is turned away above and
    // cannot charge twice.
    isSettled = true;
    StageDeparture::PayCosts(*worldMapConfigLibData);
    // The list of granted rewards is dropped, as this popup does not announce them one by one.
    StageDeparture::ClaimRewards(*worldMapConfigLibData);
    return true;
}

void PopupWorldMapRequirementsView::OnClickFly()
{
    const std::string flight = StageDeparture::FlightFrom(*worldMapConfigLibData);
    // A stage that leads on within the same city has no flight, so the tap is treated as an
    // unlock.
    if (flight.empty())
        return OnClickUnlock();
    if (!SettleUp())
        return;
    // The slot is filled before the map opens, because the map looks for a flight as it starts.
    // The stage itself has not changed yet: the map calls MoveOn when the flight is done.
    DataController::SetSession(StageDeparture::kFlightSlot, flight);
    Action("POPUP_WORLDMAP");
}

void PopupWorldMapRequirementsView::OnClickUnlock()
{
    if (SettleUp())
        StageDeparture::MoveOn();
}

} // namespace ct
