/*
 * Runs the menu of rooms that unfolds from the home button. GameViewUI reports each change of
 * view, and the list is then redrawn so that the room in sight stands on the button and the others
 * stay in the list. Clicks and the frame check both end in Unfold, which sets showHomeNavigate,
 * clears the countdown and starts the animation.
 */
#include "screens/hud/room_menu.h"

#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "engine/ui/input/input.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"
#include "progression/tutorial/tutorial_manager.h"
#include "simulation/rooms/game_view_ui.h"

namespace ct {

REGISTER_COMPONENT(HomeNavigation, Component)
REGISTER_COMPONENT(RoomMenu, Component)

namespace {

constexpr float kFoldSeconds = 0.3f;
constexpr float kSecondsBeforeFolding = 0.2f;

} // namespace

void RoomMenu::OnStart()
{
    if (GameViewUI::Instance)
        GameViewUI::Instance->CallbackWhenChangeView(this, [this] { HomeNavigationUI(); });
}

void RoomMenu::HomeNavigationUI()
{
    // Without a GameViewUI the restaurant counts as seen from outside.
    const IN_VIEW room = GameViewUI::Instance ? GameViewUI::Instance->GetView() : IN_VIEW::Outside;
    for (const Ref<HomeNavigation>& entry : HomeNavigationList) {
        entry->SetActive(entry->View != room);
        if (entry->View == room) {
            HomeNav->ImgIcon->SetSprite(entry->ImgIcon->GetSprite());
            HomeNav->TxtNavigate->SetKey(ToString(room));
        }
    }
}

void RoomMenu::OnclickHome()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    Unfold(!showHomeNavigate);
}

void RoomMenu::OnclickNavigation(Ref<HomeNavigation> item)
{
    // Goes through the toggle, so a choice made in the open menu plays the click and folds it
    // before the view changes.
    OnclickHome();
    if (GameViewUI::Instance)
        GameViewUI::Instance->SetView(item->View, true);
}

void RoomMenu::Unfold(bool isOpen)
{
    showHomeNavigate = isOpen;
    // A countdown left from an earlier press would otherwise fold a menu that has just been
    // opened.
    delayHideNavigate = 0;
    // Stops a tween still under way, so that two of them don't pull the scale in opposite
    // directions.
    folding.Cancel();
    folding = Tween::Scale(ObjHomeNavigate, {isOpen ? 1.0f : 0.0f, 1}, kFoldSeconds)
                  .With(isOpen ? Ease::OutBack : Ease::InBack);
    Tween::Punch(ObjIconHome, 0.1f, 1);
}

void RoomMenu::CheckHideNavigate()
{
    // A quick tap begins and ends in one frame, and must not close what it has just opened.
    const bool wasOpen = std::exchange(wasOpenLastFrame, showHomeNavigate);
    if (MainGame::Tutorial().TutorialShowing)
        return;
    if (wasOpen && showHomeNavigate && Input::PressedThisFrame())
        delayHideNavigate = kSecondsBeforeFolding;
    // At 60 frames a second the 0.2 seconds last about 12 frames. At zero nothing is pending, and
    // a new press starts the wait afresh.
    if (delayHideNavigate > 0 && (delayHideNavigate -= Time::Delta()) <= 0)
        Unfold(false);
}

} // namespace ct
