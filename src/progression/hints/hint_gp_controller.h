#pragma once

#include "data/enums/progression.h"
#include "engine/scene/component.h"

#include <map>

namespace ct {

class UIObjectSync;

/// The helping hand. It keeps every thing that wants a tap, and points at the one of the most important kind.
/// Without a controller every operation does nothing.
class HintGPController : public Component, public SingleInstance<HintGPController> {
public:
    std::string MarkerTemplate = "HelpingHand";
    FIELDS(MarkerTemplate)

    /// Registers or removes a target. A hand that is showing stays where it is, unless `forceCalculate`.
    static void CheckHint(bool active, HINT_TYPE type, Ref<Node> target, bool forceCalculate = false);
    static bool IsHintExist(HINT_TYPE type, Ref<Node> target);
    static void CalculateShowHintPriority();
    /// Hides the hand for a few seconds.
    static void HintPause();
    static void RequestClearAll();

private:
    struct Hint {
        Ref<Node> Target;
        Ref<UIObjectSync> Marker;
    };

    void OnCreated() override { BecomeInstance(); }
    void OnUpdate() override;

    void AddHint(HINT_TYPE type, Ref<Node> target);
    void RemoveHint(HINT_TYPE type, Ref<Node> target);
    void Discard(const Hint& hint);
    void ClearHint();
    void DeactiveHint();
    void ChooseMarker();
    void RequestCalculate();
    Routine CalculateSoon();

    /// The most important kind first, and within a kind in order of registration.
    std::multimap<HINT_TYPE, Hint> cachedHintDict;
    Ref<UIObjectSync> objSyncActive;
    RoutineHandle pendingCalculation;
    float requestCalculateHelpingHandAfterTutorialTimestamp = -1;
};

} // namespace ct
