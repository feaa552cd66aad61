#include "simulation/rooms/game_view_ui.h"

namespace ct {

// PENDING
void GameViewUI::OnCreated() { }
void GameViewUI::SetView(IN_VIEW, bool) { }
void GameViewUI::ProcessCachedRequestLoadFacilityUI() { }

} // namespace ct
