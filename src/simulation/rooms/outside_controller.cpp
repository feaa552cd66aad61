#include "simulation/rooms/outside_controller.h"

namespace ct {

// PENDING
void OutsideController::OnStart() { }
void OutsideController::SetRefToWaitingAreaWelcome(Ref<Label>) { }

} // namespace ct
