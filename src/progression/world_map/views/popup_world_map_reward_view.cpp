/*
 * Shows one stage chosen on the map, or the player's present one when none was handed over, and
 * lets the player claim its rewards or fly on from a city's last stage. LoadUIUnlock decides the
 * buttons from three facts: requirements met, rewards claimed, and whether the stage is the
 * present one. Claiming stays in the popup and redraws the buttons. Flying pays, claims, leaves
 * the flight in a slot and goes back, so that the map can play it.
 */
#include "progression/world_map/views/popup_world_map_reward_view.h"

#include "common/tooltips/tool_tip_view.h"
#include "config/world_map_tables.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "data/enums/screens.h"
#include "data/user_data.h"
#include "data/world_map_records.h"
#include "engine/templates/component_type.h"
#include "framework/data_controller.h"
#include "online/analytics/analytics_log_tracking.h"
#include "progression/world_map/stage_departure.h"
#include "progression/world_map/views/session_data_world_map.h"
#include "progression/world_map/world_map_controller.h"

namespace ct {

REGISTER_COMPONENT(PopupWorldMapRewardView, StagePopupView)

void PopupWorldMapRewardView::OnStart()
{
    const WorldMapDataMain& world = UserData::WorldMapDataMain();
    // Taking the request empties the slot, so a later opening without one falls back to the
    // present stage.
    const auto [showingRegion, showingStage]
        = DataController::TakeSession<SessionDataWorldMap>(SESSION_TYPE::POPUP_WORLDMAP_REWARD_DATA)
              .value_or(SessionDataWorldMap{world.CurrentMapName, world.CurrentStageName});
    showReward = showingRegion != world.CurrentMapName || showingStage != world.CurrentStageName;

    ImgCity->SetSprite("map/" + showingRegion);
    // IsLastOfRegion and the button logic dereference worldMapConfigLibData, so nothing below may
    // run without a route.
    if (!ShowRoute(showingRegion, showingStage))
        return;
    if (IsLastOfRegion())
        ShowTicket();
    ObjWarning->SetActive(IsLastOfRegion());
    ShowRewards(false);
    LoadUIUnlock();
}

bool PopupWorldMapRewardView::IsLastOfRegion() const
{
    return worldMapConfigLibData->StageName == ToString(WorldMapStageName::Stage4);
}

void PopupWorldMapRewardView::LoadUIUnlock()
{
    const WorldMapConfigLibData& stage = *worldMapConfigLibData;
    const bool isMet = ShowRequirements(!showReward);
    const bool isClaimed = WorldMapController::IsClaimedReward(stage.MapName, stage.StageName);
    // A flight is offered from Stage4 while the player stands there, and it replaces the claim
    // buttons. On a present Stage4 with unmet requirements, just the disabled fly button shows. A
    // Stage4 already left behind shows claim or claimed instead. A present Stage2 that is unmet
    // and unclaimed shows the disabled claim button.
    const bool offersFlight = IsLastOfRegion() && !showReward;
    ObjBtnFly->SetActive(offersFlight && isMet);
    ObjBtnFlyDisable->SetActive(offersFlight && !isMet);
    ObjBtnClaim->SetActive(isMet && !offersFlight && !isClaimed);
    ObjBtnClaimed->SetActive(isMet && !offersFlight && isClaimed);
    ObjBtnClaimDisable->SetActive(!isMet && !IsLastOfRegion() && !isClaimed);
}

void PopupWorldMapRewardView::Claim(std::string_view source) const
{
    const std::string from = fmt::format("{} {}", source, worldMapConfigLibData->MapName);
    // A stage claimed before yields an empty list, so a repeated claim shows no tooltip and tracks
    // no earnings.
    for (const GeneralResourceData& reward : StageDeparture::ClaimRewards(*worldMapConfigLibData)) {
        ToolTipView::ShowResourceValue(reward);
        AnalyticsLogTracking::TrackingEarnResource(from, reward.ResourceGroup, reward.ResourceName, reward.ValueLong());
    }
}

void PopupWorldMapRewardView::OnclickClaim()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_collect_item);
    Claim("Claim from");
    // Redraws after the claim is recorded, which swaps the claim button for the claimed one.
    LoadUIUnlock();
}

void PopupWorldMapRewardView::OnClickFly()
{
    // After a successful tap the popup is on its way out, and another tap in that time would pay
    // the costs again.
    if (GetNode()->IsDoomed())
        return;
    // Checked again at the tap, since the button shows the state from when the popup was last
    // drawn.
    if (!WorldMapController::CheckHasUnlockNewLocation(true))
        return MainGame::Sound().PlaySound(AudioLibrarySounds::ui_collect_new_dish);
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_collect_item);
    StageDeparture::PayCosts(*worldMapConfigLibData);
    Claim("Fly from");
    // Filled before going back, so the flight is waiting when the map next refreshes.
    DataController::SetSession(StageDeparture::kFlightSlot, StageDeparture::FlightFrom(*worldMapConfigLibData));
    BasicAction(BASIC_ACTION_TYPE::BACK);
}

void PopupWorldMapRewardView::OnclickClose()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_popup_close);
    BasicAction(BASIC_ACTION_TYPE::BACK);
}

void PopupWorldMapRewardView::OnclickView()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    HandOverRequiredTier();
    Action("POPUP_TIER");
}

void PopupWorldMapRewardView::OnClickViewRoom()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    LookAtRequiredRoom();
    Action("CLEAR_ALL_VIEW_POPUP");
}

} // namespace ct
