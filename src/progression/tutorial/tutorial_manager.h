#pragma once

#include "data/enums/tutorial.h"
#include "engine/base/signal.h"
#include "engine/scene/routine.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ct {

class Button;
class TutorialView;
struct FacilityLevelConfigsLibData;

/// Decides which step of the tutorial is on screen and remembers those that are done. See docs/tutorial.md.
class TutorialManager {
public:
    using TriggerCallback = std::function<void(EnumCondition)>;

    static constexpr std::string_view NoneStep = "None";

    /// The overlay, while it is open.
    Ref<ct::TutorialView> TutorialView;
    /// The step on screen, or NoneStep. Empty until the first has been chosen.
    std::string TutorialStep;
    bool TutorialShowing = false;
    /// Passes TutorialShowing to the display, which opens, reloads or closes the overlay.
    Signal<bool> StepChosen;

    void Initiation();
    /// Runs when the main tutorial ends.
    void AddFinishCallbackAction(std::function<void()> callback);
    /// Chooses the step at once, and ends when the display has been told.
    Routine CoroutineInitTutorial();
    void SaveAndNextStep();

    /// A situation has come up. If it starts a chain, `callback` is kept for the step that points at it; its caller
    /// may be gone by then, so it captures Refs.
    void CheckTutorialTrigger(EnumCondition condition, TriggerCallback callback = {});
    void InvokeTutorialTrigger(EnumCondition condition);
    /// Has the open overlay point at that button. Nothing happens while either is missing.
    void FocusOverlayOn(Ref<Button> target, bool overlay = true) const;

    /// Unknown while no step shows.
    EnumTutorialStep CurrentStep() const;
    bool MatchStep(EnumTutorialStep step) const { return ToString(step) == TutorialStep; }
    /// A step is complete once it has been saved.
    bool IsCompleteMainTutorial() const;
    bool IsCompleteTutorialStep(EnumTutorialStep step) const;
    bool IsCompleteTutorialStepString(std::string_view step) const;

    // What the main tutorial gives away.
    std::vector<const FacilityLevelConfigsLibData*> GetUnlockStepFacilityLevelConfigsData(EnumTutorialStep step) const;
    void UnlockStep(EnumTutorialStep step);
    std::vector<std::string> TutorialMenuNameReward() const;
    void TurtorialRewards();

    // Each new event has its banner pointed out again.
    void ResetTutorialEventBeginner();
    void ResetTutorialEventLDBFake();
    void ResetTutorialEventLDBBeginner();

private:
    void ChooseStep();
    std::string ProcessTutorialStep() const;
    bool Triggercondition(std::string_view trigger) const;
    void ProcessTutorialTrigger(EnumCondition condition, const TriggerCallback& callback);
    bool PassRequiredTriggerCondition(std::string_view trigger) const;
    EnumTutorialStep CheckStepSave();
    void SaveProcess();
    void CheckUnlockCookTopFromOldVersion() const;

    /// The last saved step, then those finished since.
    std::vector<std::string> cacheTutorialStepCompleteList;
    std::map<EnumCondition, TriggerCallback> actionTriggerDict;
    std::string tutorialTrigger;
    std::vector<std::function<void()>> finishActionCallback;
};

} // namespace ct
