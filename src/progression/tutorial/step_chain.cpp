/*
 * Works out how one tutorial step leads to the next and which steps are worth saving.
 * CalculateNextStep follows the NextStep column of the config table and lets ProcessABNextStep
 * settle a cell that offers several names before looking the name up. No state is kept here, so
 * the answer changes only with the table and, at a branch, with the world map.
 */
#include "progression/tutorial/step_chain.h"

#include "config/tutorial_tables.h"
#include "engine/base/strings.h"
#include "progression/world_map/world_map_controller.h"

#include <algorithm>
#include <set>

namespace ct::StepChain {
namespace {

using enum EnumTutorialStep;

constexpr EnumTutorialStep kSavePoints[] = {OutsideUnlock_Click, HallUnlock_Click, KitchenUnlock_Click,
    KitchenBuyCookTopUnlock_Click, KitchenCollectNewDish_Click, OutsideConfirmName_InputField,
    OutsideMasterConfirmName_Dialog, HallGuideBook_Click, HallMasterBookEnd_Dialog, HallClaimQuest_Click,
    OutsideMasterCongratulation_Dialog, KitchenWashDishes_Click, HallCashierLazyEnd_Dialog,
    UnlockEventQuestBeginer_Click, UnlockEventLDBFake_Click, UnlockEventLDBBeginner_Click, CleanVIP1_Click,
    CleanVIP2_Click, CleanVIP3_Click, ReachWorldMap_Dialog5, ReachWorldMap_NextStage_Click, TakeOrder_Click,
    ServePizza_Click, ServeDishes_Click, Bill_Click, CleanTable_Click, CalculatorUnlock_Click, UnlockStaffRecruit_Click,
    ClaimCatRewardClaim_Click, CreateNewDishDevelop_Click, UpgradeRestaurantRatingInfo_Click, ServeVisitorClaim_Click};

/// The only branch there is: whether the player can move on already.
std::string ProcessABNextStep(const std::string& nextStep)
{
    if (!Contains(nextStep, ";"))
        return nextStep;
    // For "ReachWorldMap_Dialog5;ReachWorldMap_Dialog6" a true check gives Dialog6, a false one
    // Dialog5. A cell that lacks the fitting name gives an empty result.
    const std::string fitting(
        ToString(WorldMapController::CheckHasUnlockNewLocation(false) ? ReachWorldMap_Dialog6 : ReachWorldMap_Dialog5));
    return std::ranges::count(Split(nextStep, ';'), fitting) > 0 ? fitting : "";
}

} // namespace

bool IsSavePoint(EnumTutorialStep step)
{
    return std::ranges::count(kSavePoints, step) > 0;
}

std::string CalculateNextStep(std::string_view step)
{
    const auto& steps = TutorialStarterConfig::Instance->Index_TutorialStep;
    // Remembers visited rows, so skipped steps that lead back to one another end the walk instead
    // of looping forever.
    std::set<const TutorialStarterConfigLibData*> seen;
    for (const auto* row = steps.Find(step); row && seen.insert(row).second; row = steps.Find(row->NextStep)) {
        const auto* next = steps.Find(ProcessABNextStep(row->NextStep));
        if (!next)
            break;
        // If A leads to B, which is skipped, and B to C, the first pass rejects B and the second
        // returns C.
        if (next->SkipStep == 0)
            return next->TutorialStep;
    }
    return "";
}

} // namespace ct::StepChain
