/*
 * Hands out what the tutorial gives away: furniture for the unlock steps, the starter dishes, and
 * a cooktop for players who are past the kitchen steps without one. FurnitureOf lists the types
 * for a step, GetUnlockStepFacilityLevelConfigsData turns them into config rows, and UnlockStep
 * unlocks those. TutorialMenuNameReward and TurtorialRewards split the dishes in the same way,
 * into naming and unlocking.
 */
#include "common/tooltips/tool_tip_view.h"
#include "config/facility_tables.h"
#include "core/game_data.h"
#include "core/hub/main_game_config.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_facility.h"
#include "core/rules/game_data_menu.h"
#include "framework/views/view_manager.h"
#include "progression/tutorial/tutorial_manager.h"

#include <ranges>

namespace ct {
namespace {

constexpr int kGiftPizzas = 1;
constexpr int kGiftSalads = 4;

std::vector<FACILITY_TYPE> FurnitureOf(EnumTutorialStep step)
{
    using enum FACILITY_TYPE;
    switch (step) {
    case EnumTutorialStep::OutsideUnlock_Click: return {OutsideFloorTile, OutsideGatehouse};
    case EnumTutorialStep::HallUnlock_Click: return {HallFloor, HallWall, HallTable1, HallBarCounter};
    case EnumTutorialStep::KitchenUnlock_Click:
        return {KitchenFloor, KitchenWall, KitchenSink, KitchenDispenserzone, KitchenChopCut};
    // Any other step comes with no furniture, so callers get an empty list rather than an error.
    default: return {};
    }
}

} // namespace

std::vector<const FacilityLevelConfigsLibData*> TutorialManager::GetUnlockStepFacilityLevelConfigsData(
    EnumTutorialStep step) const
{
    std::vector<const FacilityLevelConfigsLibData*> rows;
    for (const FACILITY_TYPE type : FurnitureOf(step)) {
        // A type without a config row is left out, so the result may be shorter than the list but
        // holds no null pointers.
        if (const auto* row = GameData::Facility().FirstFacilityLevelConfigDataFromType(type))
            rows.push_back(row);
    }
    return rows;
}

void TutorialManager::UnlockStep(EnumTutorialStep step)
{
    // Indoors, the area's sign furnishes it once it finds the furniture owned.
    const bool loadUI = step == EnumTutorialStep::OutsideUnlock_Click;
    int64_t rating = 0;
    for (const auto* row : GetUnlockStepFacilityLevelConfigsData(step)) {
        const std::string type = MainGame::Config().GetFacilityTypeStringFromResourceName(row->FacilityName);
        // The tooltip for each piece is turned off because the sum of all ratings is shown once,
        // after the loop.
        GameData::Facility().UnlockedFacility(GameDataFacility::kFirstSlot, type, {}, /*force=*/false, loadUI, "_01",
            /*free=*/true, /*showTooltipRating=*/false);
        rating += GameData::Facility().GetFacilityRating(*row);
    }
    ToolTipView::ShowResourceValue({RESOURCE_CONSUMABLES::FacilityRating, rating});
}

std::vector<std::string> TutorialManager::TutorialMenuNameReward() const
{
    std::vector<std::string> names;
    // A group with fewer dishes than its count gives what it has: one pizza and three salads make
    // four names instead of the full five.
    for (const auto& [type, count] : {std::pair{MENU_TYPE::Pizza, kGiftPizzas}, {MENU_TYPE::Salad, kGiftSalads}}) {
        for (const auto& name : GameData::Menu().MenuNameGroup(type) | std::views::take(count))
            names.emplace_back(name);
    }
    return names;
}

void TutorialManager::TurtorialRewards()
{
    for (const std::string& name : TutorialMenuNameReward())
        GameData::Menu().UnlockedMenu(name, /*skipAddQuest=*/true);
    ViewManager::SendEvent("GameplayMainUI", "REFRESH_UI");
}

void TutorialManager::CheckUnlockCookTopFromOldVersion() const
{
    constexpr FACILITY_TYPE kCooktop = FACILITY_TYPE::KitchenCooktop;
    // The comparison goes by the order in which the steps are declared, so moving an enumerator
    // changes who qualifies. CoroutineInitTutorial calls this after every choice, and the
    // ownership test is what prevents a second grant.
    if (CurrentStep() < EnumTutorialStep::KitchenMasterEnd_Dialog
        || GameData::Facility().FacilityOwnerFromType(kCooktop))
        return;
    if (const auto* row = GameData::Facility().FirstFacilityLevelConfigDataFromType(kCooktop)) {
        // The price is credited first, since the unlock below does not ask to be free as the one
        // in UnlockStep does.
        MainGame::UserResourceManager().Add({row->CostResourceGroup, row->CostResourceName, row->CostResourceValue});
        GameData::Facility().UnlockedFacility(GameDataFacility::kFirstSlot, kCooktop);
    }
}

} // namespace ct
