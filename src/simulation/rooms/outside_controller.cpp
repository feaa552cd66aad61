/*
 * Builds the street front at start: furniture first, then the restaurant's name, then the points
 * where guests wait. InitOutside empties outsideUIs and fills it again from the placements in use,
 * while LoadFacility changes one slot; both end in Place. The waiting board's label arrives later
 * from outside and is rewritten as tables change status.
 */
#include "simulation/rooms/outside_controller.h"

#include "config/tier_tables.h"
#include "core/game_data.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_facility.h"
#include "core/rules/game_data_tier.h"
#include "data/restaurant_records.h"
#include "engine/templates/component_type.h"
#include "engine/ui/widgets/label.h"
#include "progression/tutorial/tutorial_manager.h"
#include "simulation/characters/point.h"
#include "simulation/dining/tables/table_controller.h"
#include "simulation/game_play.h"
#include "simulation/rooms/game_view_ui.h"
#include "simulation/rooms/parent_facilities.h"

namespace ct {

REGISTER_COMPONENT(OutsideController, Component)

void OutsideController::OnStart()
{
    InitOutside(false);
    MakeWaitingSpots();
}

void OutsideController::MakeWaitingSpots()
{
    const TierLibData* tier = GameData::Tier().TierAchievementDataInWorldMapLimit();
    // The tier's limit is capped by the nodes the scene offers: a WaitSpot of 8 with 5 nodes makes
    // 5 points. Without a tier row there are none.
    const int32_t count = tier ? std::min(tier->WaitSpot, static_cast<int32_t>(ObjWaitSpotList.size())) : 0;
    for (int32_t index = 0; index < count; ++index) {
        // Each call adds new Point components, so this must run only once per scene.
        const Ref<Point> point = ObjWaitSpotList[index]->Add<Point>();
        point->Index = index;
        point->View = IN_VIEW::Outside;
        point->Type = POINT_TYPE::StandWaiting;
    }
}

void OutsideController::InitOutside(bool effect)
{
    // Starting from an empty store makes this a full rebuild, unlike the indoor pass, which skips
    // what is initialized.
    outsideUIs.Clear();
    const GameDataFacility& rules = GameData::Facility();
    for (const FacilityPlacement& placement : rules.FacilityEntityUsing(IN_VIEW::Outside)) {
        FacilityEntity& entity = *outsideUIs.Obtain(placement);
        if (entity.IsShell() || !rules.CheckLockFromType(entity.Type, entity.SlotIndex))
            Place(entity, effect);
    }

    TxtStoreName->SetText(MainGame::UserResourceManager().GetUserResourceMain().RestaurantName);
    // The name stays hidden until the player has confirmed it in the tutorial.
    TxtStoreName->SetEnabled(
        MainGame::Tutorial().IsCompleteTutorialStep(EnumTutorialStep::OutsideConfirmName_InputField));
}

// Places the slot without asking for its lock, so the caller must know that it is open.
Ref<FacilityEntity> OutsideController::LoadFacility(const FacilitySlot& slot)
{
    const Ref<FacilityEntity> entity = outsideUIs.Obtain(slot);
    Place(*entity, true);
    return entity;
}

void OutsideController::Place(FacilityEntity& entity, bool effect)
{
    entity.LoadUI(ParentFacilitiesController->GetParent(entity.Type, entity.SlotIndex), effect);
    if (entity.Type == FACILITY_TYPE::OutsideGatehouse && ObjGateHouseTutorial)
        ObjGateHouseTutorial->Destroy();
}

void OutsideController::SetRefToWaitingAreaWelcome(Ref<Label> text)
{
    txtWaitingAreaWelcome = text;
    // EMPTY is passed because it gets through the filter below, so the new label is filled at
    // once.
    RefreshWaitingAreaWelcome(TABLE_STATUS::EMPTY);
}

void OutsideController::RefreshWaitingAreaWelcome(TABLE_STATUS newStatusTable)
{
    // Other statuses leave the text as it is. Before a label has been handed over there is nothing
    // to write to.
    if (txtWaitingAreaWelcome && (newStatusTable == TABLE_STATUS::EMPTY || newStatusTable == TABLE_STATUS::BOOKING))
        txtWaitingAreaWelcome->SetKey(GamePlay::Tables().FindAvailableTableNameForWaitingBoard());
}

void OutsideController::OnclickGotoHall()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    GameViewUI::Instance->SetView(IN_VIEW::Hall, true);
}

} // namespace ct
