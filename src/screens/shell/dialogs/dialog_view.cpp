/*
 * Gives dialogs their common steps: closing with a sound, the click sound, and opening a screen at
 * a given tab.
 */
#include "screens/shell/dialogs/dialog_view.h"

#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "data/enums/screens.h"
#include "engine/templates/component_type.h"
#include "framework/data_controller.h"

namespace ct {

REGISTER_COMPONENT(DialogView, BaseView)

void DialogView::OnClickClose()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_popup_close);
    CloseSelf();
}

void DialogView::PlayClick()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
}

void DialogView::OpenTab(std::string_view tabName, const std::string& actionName)
{
    // Stored before the action runs, and as a string of its own, since a view does not own its
    // text.
    DataController::SetSession(SESSION_TYPE::OPEN_TAB_NAME, std::string(tabName));
    Action(actionName);
}

} // namespace ct
