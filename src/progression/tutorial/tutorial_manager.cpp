/*
 * Chooses the tutorial step to show and records finished ones. ChooseStep starts a routine that
 * sets TutorialStep, waits for the main view and emits StepChosen; SaveAndNextStep records a
 * finished step and chooses again. A choice either continues the chain of the last cached step or
 * starts a new chain whose trigger holds, and CheckTutorialTrigger is how gameplay asks for the
 * latter. Initiation must come before the first choice, as it puts the saved step into the cache
 * from which a chain resumes.
 */
#include "progression/tutorial/tutorial_manager.h"

#include "config/tutorial_tables.h"
#include "core/game_data.h"
#include "core/main_game.h"
#include "core/rules/game_data_facility.h"
#include "core/rules/game_data_staff.h"
#include "core/scene_link.h"
#include "data/restaurant_records.h"
#include "data/user_data.h"
#include "framework/views/view_manager.h"
#include "online/analytics/analytics_log_tracking.h"
#include "platform/log.h"
#include "progression/tutorial/step_chain.h"
#include "progression/tutorial/views/tutorial_view.h"
#include "progression/world_map/world_map_controller.h"
#include "simulation/game_play.h"

#include <algorithm>

namespace ct {
namespace {

constexpr std::string_view kFirstWaiter = "Mile";
constexpr std::string_view kFirstCalculator = "HallCalculate_01";

bool HasStaffFor(SERVES_TYPE job)
{
    return std::ranges::any_of(GameData::Staff().GroupStaffFromServesType(job),
        [](const std::string& name) { return GameData::Staff().StaffOwnerByName(name) != nullptr; });
}

/// Whether there is anything to teach about that situation now.
bool PassPrecondition(EnumCondition condition)
{
    using enum EnumCondition;
    // The first three values are never taken as a situation to teach. A condition without a case
    // of its own, such as ClaimCatReward, passes unchecked.
    switch (condition) {
    case Unknown:
    case TutorialStep:
    case Total: return false;
    case WashDishes: return !HasStaffFor(SERVES_TYPE::WashDishes);
    case CashierLazy: return HasStaffFor(SERVES_TYPE::Cashier);
    case TakeOrder: return SceneLink::Ask().IsFirstTableWaitingFor(SERVES_TYPE::TakeOrder);
    case ServePizza: return SceneLink::Ask().IsPizzaWaiting();
    case ServeDishes: return SceneLink::Ask().IsDishWaiting();
    case Bill: return SceneLink::Ask().IsFirstTableWaitingFor(SERVES_TYPE::Cashier);
    case CleanTable: return SceneLink::Ask().IsFirstTableWaitingFor(SERVES_TYPE::CleanTable);
    case UnlockCalculator:
        return !GameData::Facility().FacilityOwnerByName(GameDataFacility::kFirstSlot, kFirstCalculator);
    case UnlockStaff: return !GameData::Staff().StaffOwnerByName(kFirstWaiter);
    default: return true;
    }
}

void Forget(EnumTutorialStep dialog, EnumTutorialStep click)
{
    // Both steps have to go, because a step still on the list counts as complete and its trigger
    // would be passed over.
    std::erase_if(UserData::UserResource().TutorialStepComplete,
        [=](const std::string& step) { return step == ToString(dialog) || step == ToString(click); });
}

} // namespace

void TutorialManager::Initiation()
{
    cacheTutorialStepCompleteList.push_back(UserData::UserResource().TutorialStep);
}

void TutorialManager::AddFinishCallbackAction(std::function<void()> callback)
{
    finishActionCallback.push_back(std::move(callback));
}

void TutorialManager::ChooseStep()
{
    // The restaurant's own routine, so that a choice still waiting for the display is dropped with its scene: the
    // next scene makes its own.
    if (const Ref<GamePlay> conductor = GamePlay::Instance)
        conductor->StartRoutine(CoroutineInitTutorial());
    else
        MainGame::Instance->StartRoutine(CoroutineInitTutorial());
}

Routine TutorialManager::CoroutineInitTutorial()
{
    TutorialStep = ProcessTutorialStep();
    TutorialShowing = TutorialStep != NoneStep;
    // The step is already set by now; only telling the display has to wait until the main view
    // exists.
    while (!ViewManager::FindViewByName("GameplayMainUI"))
        co_await EndOfFrame();
    StepChosen.Emit(TutorialShowing);
    CheckUnlockCookTopFromOldVersion();
}

std::string TutorialManager::ProcessTutorialStep() const
{
    // The newest finished step comes first: a chain in progress goes on before any trigger is
    // looked at. An empty cache or the end of a chain falls through to the triggers.
    if (!cacheTutorialStepCompleteList.empty()) {
        if (std::string next = StepChain::CalculateNextStep(cacheTutorialStepCompleteList.back()); !next.empty())
            return next;
    }
    // Table order decides when several triggers hold, since the first fitting row wins.
    for (const auto* row : TutorialStarterConfig::Instance->dataArray()) {
        if (!row->TriggerCondition.empty() && !IsCompleteTutorialStepString(row->TutorialStep)
            && Triggercondition(row->TriggerCondition) && !ViewManager::CheckExistView())
            return row->TutorialStep;
    }
    return std::string(NoneStep);
}

bool TutorialManager::Triggercondition(std::string_view trigger) const
{
    const auto rows = TutorialTriggerConfig::Instance->Group_TriggerCondition.Find(trigger);
    if (rows.empty()) {
        Log::Error("[ProcessTutorialStep] Not exist trigger trigger name: {}", trigger);
        return false;
    }
    // Every row of the trigger must hold. A TutorialStep row is compared with the last saved step,
    // not the one on screen; other rows are compared with the value that ProcessTutorialTrigger
    // stored, which stays until another situation replaces it.
    return std::ranges::all_of(rows, [this](const auto* row) {
        switch (FindEnum<EnumCondition>(row->Condition).value_or(EnumCondition::Unknown)) {
        case EnumCondition::Unknown: return false;
        case EnumCondition::TutorialStep: return UserData::UserResource().TutorialStep == row->ValueString;
        default: return tutorialTrigger == row->ValueString;
        }
    });
}

void TutorialManager::CheckTutorialTrigger(EnumCondition condition, TriggerCallback callback)
{
    if (WorldMapController::WorldMapTypeCurrent() == WorldMapType::GamePlay && PassPrecondition(condition))
        ProcessTutorialTrigger(condition, callback);
}

void TutorialManager::ProcessTutorialTrigger(EnumCondition condition, const TriggerCallback& callback)
{
    for (const auto* trigger : TutorialTriggerConfig::Instance->dataArray()) {
        if (trigger->Condition != ToString(condition))
            continue;
        for (const auto* step : TutorialStarterConfig::Instance->dataArray()) {
            // Tested anew for each row: once ChooseStep below has set a step, the remaining rows
            // are passed over. Before the very first choice TutorialStep is empty, which is not
            // NoneStep, so situations are ignored until then.
            if (step->TriggerCondition != trigger->TriggerCondition || TutorialStep != NoneStep
                || IsCompleteTutorialStepString(step->TutorialStep)
                || !PassRequiredTriggerCondition(trigger->RequiredTriggerCondition))
                continue;
            // Stored before the choice, as the chosen step may ask for it through
            // InvokeTutorialTrigger. It replaces an older callback for the same condition.
            if (callback)
                actionTriggerDict[condition] = callback;
            // Has to be set before ChooseStep, because Triggercondition compares against it.
            tutorialTrigger = trigger->ValueString;
            ChooseStep();
        }
    }
}

bool TutorialManager::PassRequiredTriggerCondition(std::string_view trigger) const
{
    // No requirement always passes; otherwise one completed step among the rows with that trigger
    // is enough.
    return trigger.empty() || std::ranges::any_of(TutorialStarterConfig::Instance->dataArray(), [&](const auto* row) {
        return row->TriggerCondition == trigger && IsCompleteTutorialStepString(row->TutorialStep);
    });
}

void TutorialManager::InvokeTutorialTrigger(EnumCondition condition)
{
    // Taking the entry out before the call means it runs once, and the callback may register a new
    // one for the same condition. Without an entry nothing happens.
    if (const auto waiting = actionTriggerDict.extract(condition))
        waiting.mapped()(condition);
}

void TutorialManager::FocusOverlayOn(Ref<Button> target, bool overlay) const
{
    if (TutorialView && target)
        TutorialView->FocusToTarget(target, overlay);
}

void TutorialManager::SaveAndNextStep()
{
    if (CheckStepSave() == EnumTutorialStep::OutsideMasterCongratulation_Dialog) {
        // The list is emptied before the callbacks run, so each runs once and one added meanwhile
        // does not disturb the loop.
        for (const auto& callback : std::exchange(finishActionCallback, {}))
            Guarded(MainGame::Instance, callback);
    }
    ChooseStep();
}

EnumTutorialStep TutorialManager::CheckStepSave()
{
    // Added before the save point test, so that steps between save points pile up. With S saved,
    // finishing dialogs A and B and then HallUnlock_Click gives S, A, B, HallUnlock_Click, and the
    // last three are saved together.
    cacheTutorialStepCompleteList.push_back(TutorialStep);
    if (!StepChain::IsSavePoint(CurrentStep()))
        return EnumTutorialStep::Unknown;
    SaveProcess();
    return CurrentStep();
}

void TutorialManager::SaveProcess()
{
    UserResource& record = UserData::UserResource();
    // The cache keeps just the current step, which the next choice needs as its starting point.
    for (const std::string& step : std::exchange(cacheTutorialStepCompleteList, {TutorialStep})) {
        // The first entry is usually the step saved last time, or empty for a player without one.
        // Skipping it keeps it from being recorded and tracked twice.
        if (step.empty() || step == NoneStep || IsCompleteTutorialStepString(step))
            continue;
        record.TutorialStepComplete.push_back(step);
        AnalyticsLogTracking::TrackingTutorial(step);
    }
    // Initiation resumes from this value, and TutorialStep conditions are compared with it.
    record.TutorialStep = TutorialStep;
}

EnumTutorialStep TutorialManager::CurrentStep() const
{
    return FindEnum<EnumTutorialStep>(TutorialStep).value_or(EnumTutorialStep::Unknown);
}

bool TutorialManager::IsCompleteMainTutorial() const
{
    return IsCompleteTutorialStep(EnumTutorialStep::OutsideMasterCongratulation_Dialog);
}

bool TutorialManager::IsCompleteTutorialStep(EnumTutorialStep step) const
{
    return IsCompleteTutorialStepString(ToString(step));
}

bool TutorialManager::IsCompleteTutorialStepString(std::string_view step) const
{
    const std::vector<std::string>& complete = UserData::UserResource().TutorialStepComplete;
    return std::ranges::find(complete, step) != complete.end();
}

void TutorialManager::ResetTutorialEventBeginner()
{
    Forget(EnumTutorialStep::UnlockEventQuestBeginer_Dialog, EnumTutorialStep::UnlockEventQuestBeginer_Click);
}

void TutorialManager::ResetTutorialEventLDBFake()
{
    Forget(EnumTutorialStep::UnlockEventLDBFake_Dialog, EnumTutorialStep::UnlockEventLDBFake_Click);
}

void TutorialManager::ResetTutorialEventLDBBeginner()
{
    Forget(EnumTutorialStep::UnlockEventLDBBeginner_Dialog, EnumTutorialStep::UnlockEventLDBBeginner_Click);
}

} // namespace ct
