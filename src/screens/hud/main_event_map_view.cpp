/*
 * Runs the display over the event map, where the event's currency takes over the cash counter
 * inherited from HudView. Rewards enter through the static PlayEffectAndCollectResource, and
 * CounterOf steers the currency to that counter. The back button, the back key and the
 * BACK_TO_GAMEPLAY message all meet in GoHome, which lets only the first of them change the map.
 */
#include "screens/hud/main_event_map_view.h"

#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/utils/main_game_utils.h"
#include "data/enums/screens.h"
#include "data/general_resource_data.h"
#include "engine/motion/animator.h"
#include "engine/templates/component_type.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"
#include "events/leaderboard/event_ldb_fake_manager.h"
#include "framework/data_controller.h"
#include "framework/views/view_manager.h"
#include "screens/hud/event_banner_position_controller.h"
#include "simulation/rooms/game_view_ui.h"

namespace ct {

REGISTER_COMPONENT(MainEventMapView, HudView)
REGISTER_COMPONENT(LogoView, BaseView)

static constexpr RESOURCE_CONSUMABLES kCurrency = RESOURCE_CONSUMABLES::EventLDBCurrency;

void MainEventMapView::PlayEffectAndCollectResource(
    std::string_view resourceName, int64_t value, Sprite sprite, Vec2 position)
{
    // Only the effect is played, nothing is granted, so the call can be ignored when this display
    // does not exist.
    if (Instance)
        Instance->FlyToCounter(resourceName, value, sprite, position);
}

void MainEventMapView::OnStart()
{
    // The base hides the visitor's short cut and subscribes to resource changes, so it has to be
    // called.
    HudView::OnStart();
    // The amount of 0 is a filler: only the picture of the resource is wanted.
    ImgCurrency->SetSprite(MainGame::Utils().GetSpriteFromGeneralResourceData(GeneralResourceData(kCurrency, 0)));
    RefreshCounters(*TxtCurrency, ToString(kCurrency));
    EventBannerPositionController->RefreshEventBanner();
}

void MainEventMapView::RefreshUI()
{
    RefreshCounters(*TxtCurrency, ToString(kCurrency));
    EventBannerPositionController->RefreshEventBanner();
    if (GameViewUI::Instance)
        GameViewUI::Instance->RefreshUI();
    CheckVisitorWatchAdsUI();
}

void MainEventMapView::OnMessage(std::string_view message, const Payload&)
{
    if (message == "BACK_TO_GAMEPLAY") {
        // Popups are closed first so that none of them is left lying over the restaurant.
        ViewManager::ClearAllView(VIEW_LAYER::POPUP);
        GoHome();
    } else if (message == "SHOW_POPUP_EVENT_LDBFAKE_UI") {
        // The message doubles as the name of the action that opens the popup.
        Action(std::string(message));
    }
}

HudView::Counter MainEventMapView::CounterOf(std::string_view resourceName) const
{
    // Kept in a local because CounterOf takes a view of the text, which must stay alive during the
    // call. Cash itself still maps to the same counter.
    const std::string cash = ToString(RESOURCE_CONSUMABLES::Cash);
    return HudView::CounterOf(resourceName == ToString(kCurrency) ? cash : resourceName);
}

void MainEventMapView::OnclickCash()
{
    DataController::SetSession("PopupCatSupplyCurrency", kCurrency);
    Open("POPUP_CASH_SUPPLY");
}

void MainEventMapView::OnClickLeaderBoard()
{
    // Without a live event there is no board to show, and the click passes without sound or popup.
    if (const auto event = EventLDBFakeManager::LiveEvent()) {
        DataController::SetSession(SESSION_TYPE::POPUP_LDB_DATA, event->GetLDBData(false));
        Open("POPUP_LEADERBOARD");
    }
}

void MainEventMapView::OnClickBackToMapGameplay()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_back);
    GoHome();
}

// Once only: the event may end, or the back key be pressed again, while the map is already changing.
void MainEventMapView::GoHome()
{
    // Reads the old value and sets the flag in one step; it is not reset, so this display can
    // leave only once.
    if (std::exchange(isLeaving, true))
        return;
    // The event's cached score is added to the main score before the map changes; if the event has
    // ended, this is skipped and the player still gets home.
    if (const auto event = EventLDBFakeManager::LiveEvent())
        event->AddScoreCacheToMain();
    MainGame::SwitchWorldMap(WorldMapType::GamePlay);
}

} // namespace ct
