/*
 * Checks that the tutorial's steps can be played from start to end. CheckTutorialSteps walks the
 * step enum by number and hands each step to CheckWayOn, for where it leads, and to
 * CheckProperties, for how it is shown. It then goes through the rows in sheet order and ends with
 * the triggers. Much of this rests on the order of the enum: the following step is the next
 * number, and ranges of steps are told apart by comparing members.
 */
#include "config/tutorial_tables.h"
#include "engine/base/strings.h"
#include "playtest/check/tables/table_set.h"
#include "progression/tutorial/step_chain.h"
#include "progression/tutorial/views/tutorial_view.h"

#include <algorithm>

namespace ct::check {
namespace {

using enum EnumTutorialStep;

/// The screen that these open holds the next step's control, so the tap cannot be waived.
constexpr EnumTutorialStep kOpenTheNextScreen[] = {ReachWorldMap_Click, ReachWorldMap_Full_Map_Click,
    ReachWorldMap_Map_View_Click, CalculatorStore_Click, CalculatorUnlockHallTab_Click, UnlockStaffStore_Click,
    UnlockStaffWaiterTab_Click, UnlockStaffMileTab_Click, ClaimCatReward_Click, ClaimCatRewardClaimable_Click,
    CreateNewDish_Click, UpgradeRestaurant_Click, ServeVisitor_Click, ServeVisitorGo_Click, ServeVisitorBack_Click};

// Sorts steps into three cases: the one that branches, those that end a chain, and the rest, which
// must lead to the next member of the enum.
void CheckWayOn(const TableSet& tables, EnumTutorialStep step, const TutorialStarterConfigLibData& row)
{
    const std::string& name = row.TutorialStep;
    if (step == ReachWorldMap_Conditions_Click) {
        tables.Expect(row.NextStep == "ReachWorldMap_Dialog5;ReachWorldMap_Dialog6", "{} has to branch", name);
    } else if (row.NextStep.empty()) {
        tables.Expect(StepChain::IsSavePoint(step), "the tutorial's chain ends on {}, which is no save point", name);
        // By enum order, this is the first step on which a chain may end. The check further down
        // also forbids it to have a next step, so the main tutorial stops exactly there.
        tables.Expect(step >= OutsideMasterCongratulation_Dialog, "the main tutorial breaks off at {}", name);
    } else {
        // A step numbered 7 has to name the member numbered 8, so a step added to the enum also
        // changes what the one before it must lead to.
        const auto following = static_cast<EnumTutorialStep>(static_cast<int>(step) + 1);
        tables.Expect(row.NextStep == ToString(following), "{} leads to {}, out of order", name, row.NextStep);
        // Under a tutorial, the popup of a new dish would ignore the draw that was paid for.
        tables.Expect(step != CreateNewDishDevelop_Click && step != OutsideMasterCongratulation_Dialog,
            "{} has to end its chain", name);
    }
    // Any SkipStep other than 0 passes; the 1 is only what the message suggests.
    tables.Expect(step != HallGuideBook_Click || row.SkipStep != 0, "nothing finishes {}: give it SkipStep 1", name);
}

void CheckProperties(const TableSet& tables, EnumTutorialStep step)
{
    const std::string_view name = ToString(step);
    const auto rows = tables.Get<TutorialStarterPropertiesConfig>().Group_TutorialStep.Find(name);
    // Going on without rows would report a dialog step a second time, for having nothing to say.
    if (!tables.Expect(!rows.empty(), "the tutorial step {} has no properties", name))
        return;
    // A property counts as on only if some row gives it the value 1. One that has no row is off.
    const auto isOn = [&](std::string_view property) {
        return std::ranges::any_of(
            rows, [&](const auto* row) { return row->Property == property && row->ValueInt == 1; });
    };

    bool speaks = false;
    for (const auto* row : rows) {
        const std::string_view known[] = {TutorialView::BLOCk_RAYCAST, TutorialView::BLOCk_RAYCAST_TRANSPARENT,
            TutorialView::DIALOG_CODE_NAME, TutorialView::ARROW_HOLE, TutorialView::CANCEL, TutorialView::SKIP};
        tables.Expect(std::ranges::count(known, row->Property) > 0, "{} has no property {}", name, row->Property);
        // The value is looked at only for arrow rows. ExactMember answers an optional, so what
        // counts is that the member exists, even if its number is 0.
        tables.Expect(row->Property != TutorialView::ARROW_HOLE || ExactMember<ArrowPos>(row->ValueString),
            "{} has no arrow {}", name, row->ValueString);
        // One row with words is enough, wherever it stands among the step's rows.
        speaks |= row->Property == TutorialView::DIALOG_CODE_NAME && !row->ValueString.empty();
    }
    tables.Expect(speaks || !Contains(name, "_Dialog"), "the chef has nothing to say in {}", name);

    const bool givesGifts = step <= OutsideConfirmName_InputField;
    tables.Expect(
        !givesGifts || !isOn(TutorialView::SKIP), "skipping {} would lose the first furniture or dishes", name);
    tables.Expect(step != UnlockStaff_Dialog || !isOn(TutorialView::SKIP),
        "skipping {} would leave the staff button locked until the next launch", name);
    // Up to the congratulation every step needs its tap; from there on only the listed ones do. A
    // new step that opens the next one's screen belongs in that list.
    const bool needsTap = step < OutsideMasterCongratulation_Dialog || std::ranges::count(kOpenTheNextScreen, step) > 0;
    tables.Expect(
        !needsTap || !isOn(TutorialView::CANCEL), "{} cannot be cancelled: the next step needs its tap", name);
    const bool isPlayedBelow = step == OutsideConfirmName_InputField || step == ServeVisitorGraft_Drag;
    tables.Expect(!isPlayedBelow || !isOn(TutorialView::BLOCk_RAYCAST), "{} blocks the screen that finishes it", name);
}

void CheckTriggers(const TableSet& tables)
{
    const auto& triggers = tables.Get<TutorialTriggerConfig>();
    std::set<std::string> values;
    for (const auto* row : triggers.dataArray()) {
        const std::string& name = row->TriggerCondition;
        tables.Expect(ExactMember<EnumCondition>(row->Condition).has_value(), "the trigger {} has no condition {}",
            name, row->Condition);
        // The test for emptiness comes first, so an empty value is reported as such and never
        // enters the set. Of two rows that share a value, the second is reported.
        tables.Expect(!row->ValueString.empty() && values.insert(row->ValueString).second,
            "the trigger {} needs a ValueString of its own", name);
        tables.Expect(row->RequiredTriggerCondition.empty()
                || triggers.Group_TriggerCondition.Contains(row->RequiredTriggerCondition),
            "the trigger {} requires {}, which is none", name, row->RequiredTriggerCondition);
    }
}

} // namespace

void CheckTutorialSteps(const TableSet& base)
{
    const auto& steps = base.Get<TutorialStarterConfig>().Index_TutorialStep;
    const auto* start = steps.Find("FirstStart");
    base.Expect(start && start->NextStep == ToString(OutsideMaster_Dialog), "FirstStart has to lead to the first step");
    // Runs from 1 to one below `total`, so it counts on members numbered without gaps.
    for (int number = 1; number < static_cast<int>(total); ++number) {
        const auto step = static_cast<EnumTutorialStep>(number);
        const auto* row = steps.Find(step);
        // CheckWayOn needs the row, so it is left out when there is none. The properties come from
        // another table and are checked regardless.
        if (base.Expect(row != nullptr, "the tutorial step {} has no row", ToString(step)))
            CheckWayOn(base, step, *row);
        CheckProperties(base, step);
    }
    // The search for a chain to start reads the rows from the top, so the earlier chain comes first.
    EnumTutorialStep before = Unknown;
    for (const auto* row : base.Get<TutorialStarterConfig>().dataArray()) {
        const auto step = ExactMember<EnumTutorialStep>(row->TutorialStep);
        if (!step)
            continue;
        // Being strict, this also catches a step that has two rows in succession. Each row is
        // compared with the one just before it: of steps 5, 9, 7, 8 only 7 is reported.
        base.Expect(*step > before, "the tutorial step {} comes after {}", row->TutorialStep, ToString(before));
        before = *step;
    }
    for (const EnumTutorialStep service :
        {TakeOrder_Click, ServePizza_Click, ServeDishes_Click, Bill_Click, CleanTable_Click}) {
        const auto* row = steps.Find(service);
        base.Expect(!row || !row->TriggerCondition.empty(), "the first service's {} needs a trigger of its own",
            ToString(service));
    }
    CheckTriggers(base);
}

} // namespace ct::check
