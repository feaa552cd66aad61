/*
 * Fills a text field with the restaurant's current name and, on the decide button, checks and
 * stores what the player typed. A refused name only brings up a tooltip, and the popup stays open
 * for another try.
 */
#include "screens/shell/popup_give_name_view.h"

#include "common/tooltips/tool_tip_view.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/utils/main_game_utils.h"
#include "engine/templates/component_type.h"
#include "engine/ui/widgets/text_input.h"
#include "progression/tutorial/tutorial_manager.h"
#include "simulation/rooms/game_view_ui.h"
#include "simulation/rooms/outside_controller.h"

namespace ct {

REGISTER_COMPONENT(PopupGiveNameView, BaseView)

void PopupGiveNameView::OnCreated()
{
    InputFeild->MaxLength = NameMaxLenght;
    InputFeild->SetText(MainGame::UserResourceManager().GetUserResourceMain().RestaurantName);
}

void PopupGiveNameView::OnclickDecide()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    const std::string& name = InputFeild->Text();
    if (name.empty())
        return ToolTipView::ShowMessage("RestaurantNameWarning");
    if (MainGame::Utils().CheckBadWord(name))
        return ToolTipView::ShowMessage("RuleBadWork");

    // The name is stored first, because the tutorial's save and the refreshes of the main UI and
    // the outside view below should all find the new one.
    MainGame::UserResourceManager().GetUserResourceMain().RestaurantName = name;
    MainGame::Tutorial().SaveAndNextStep();
    CloseSelf();
    SendEvent("GameplayMainUI", "REFRESH_UI");
    // The popup can also be used while no game view exists.
    if (GameViewUI::Instance)
        GameViewUI::Instance->OutsideController->InitOutside(false);
}

} // namespace ct
