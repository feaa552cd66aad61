#pragma once

#include "data/enums/restaurant.h"
#include "data/enums/tutorial.h"
#include "engine/scene/component.h"

namespace ct {

class Button;
class GameplayMainUIView;

/// The display's side of the tutorial: it reports the situations that start a lesson, and tells the overlay which
/// control, on the display or in the restaurant, a step points at.
class HudGuidance : public Component {
public:
    static constexpr std::string_view kFirstWaiter = "Mile";

    /// Whether a view or a lesson covers the restaurant.
    static bool IsScreenBusy();
    static void CallbackTutorialTrigger(EnumCondition condition);

    void SendDataTutorial(EnumTutorialStep step);
    void RequestFocusEventBanner() { requestFocusEventGeneral = true; }
    /// Once a frame.
    void Update();

private:
    GameplayMainUIView& Display() const;
    void PointAtCleaning(FACILITY_TYPE floor, IN_VIEW room, bool moveCamera);
    void PointAtStore(FACILITY_TYPE type);
    Routine PointAtQuest();
    void CheckRequestFocusEventBanner();
    Routine PointAtBanner(EnumCondition condition);

    float timeCheckTutorialTriggerDelay = 1;
    bool requestFocusEventGeneral = false;
};

} // namespace ct
