#include "framework/views/view_manager.h"
#include "playtest/playthrough.h"
#include "playtest/stages.h"
#include "progression/hints/auto_popup_controller.h"

namespace ct {

// `stage calm`: the popups that greet a returning player are put away, those already open and those still to come,
// for a journey that is about something else.
STAGE("calm", [](Playthrough& game, std::string_view) {
    game.WaitForRestaurant();
    game.Step();
    AutoPopupController::Instance->StopAllRoutines();
    ViewManager::ClearAllView(VIEW_LAYER::POPUP);
    game.Step();
})

} // namespace ct
