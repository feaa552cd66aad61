/*
 * Drives the game from start-up to restart. Start-up waits for the consent callback and then loads
 * the save, the controllers and the configs in a fixed order, spread over frames by a routine.
 * Only when that routine ends do losing focus and pausing save the game. Map changes run as a
 * routine behind the waiting screen, and rule objects are kept in a list indexed by a number for
 * each type.
 */
#include "core/main_game.h"

#include "core/clock/time_controller.h"
#include "core/hub/loading_scene_controller.h"
#include "core/hub/main_game_devices.h"
#include "core/hub/main_game_gdpr_consent.h"
#include "core/hub/main_game_view.h"
#include "core/hub/restart_cover.h"
#include "core/resources/user_resource_manager.h"
#include "core/scene_link.h"
#include "core/utils/main_game_utils.h"
#include "data/user_data.h"
#include "engine/base/port.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "framework/base_config.h"
#include "framework/controller_manager.h"
#include "framework/data_controller.h"
#include "framework/views/view_manager.h"
#include "platform/log.h"
#include "progression/notifications/local_notification_controller.h"
#include "progression/world_map/world_map_controller.h"

namespace ct {

REGISTER_COMPONENT(MainGame, Component)

static constexpr std::string_view kRestaurantView = "GameplayMainUI";
static constexpr std::string_view kEventMapView = "MainEventMap";
/// Early saves hold this in place of a name that the player never chose.
static constexpr std::string_view kPlaceholderUserName = "TarnikVosk";

size_t MainGame::NewRuleSlot()
{
    // Owned asks once for each rule type and keeps the number in a static, so numbers follow the
    // order of first use.
    static size_t slots = 0;
    return slots++;
}

void MainGame::Keep(size_t slot, std::shared_ptr<void> rule)
{
    // The list may grow but must not shrink, since that would destroy rules in use. Slot 5 in an
    // empty list makes six entries, five of them null until asked for; slot 2 in a list of eight
    // leaves it at eight.
    rules.resize(std::max(rules.size(), slot + 1));
    rules[slot] = std::move(rule);
}

void MainGame::OnCreated()
{
    Log::Info("Hello world!");
    GetNode()->KeepAcrossScenes();
    if (!BecomeInstance())
        return;
    GDPRConsent = GetNode()->GetOrAdd<MainGameGDPRConsent>();
    Log::SetEnabled(false);
}

void MainGame::OnStart()
{
    // A second hub returned early from OnCreated and has no GDPRConsent, so it must not get past
    // this test.
    if (Instance == this)
        GDPRConsent->RequestConsentInfo([this] { StartRoutine(Initiation()); });
}

Routine MainGame::Initiation()
{
    Devices().DetectDevice();
    co_await NextFrame();
    co_await ControllerManager::AsyncLoadingControllers("LocalSaveGame");
    Utils().LoadLocalData();
    co_await NextFrame();
    Utils().GetUserID();
    co_await NextFrame();
    co_await ControllerManager::AsyncLoadingControllers("ControllersMain");
    Utils().DetectLangToCountryCode();
    co_await LoadingConfigs();
    co_await LoadingGeneral();

    if (ObjLogo)
        ObjLogo->Destroy();
    // The cover is lifted once configs and general data are loaded; the remaining controllers load
    // after that.
    Port<RestartCover>::Ask().SetCovered(false);
    co_await NextFrame();

    co_await ControllerManager::AsyncLoadingControllers("ControllersPlus");
    co_await NextFrame();
    co_await ControllerManager::AsyncLoadingControllers("ControllersEvents");
    co_await NextFrame();

    if (UserData::UserName() == kPlaceholderUserName)
        UserData::UserName().clear();
    Utils().Init();
    // Set last, because the focus and pause handlers rely on it to avoid saving a half-loaded
    // game.
    IsAlreadyInit = true;
}

Routine MainGame::LoadingConfigs()
{
    co_await NextFrame();
    co_await DataController::LoadGroup<BaseConfig>("ConfigStacks");
}

Routine MainGame::LoadingGeneral()
{
    co_await NextFrame();
    co_await DataController::LoadGroup("GeneralGroup");
}

void MainGame::OnUpdate()
{
    counter += Time::Delta();
    if (counter < IntervalDirty)
        return;
    // Subtracting keeps the remainder, so the checks do not drift: at 1.02 seconds the next
    // interval starts from 0.02.
    counter -= IntervalDirty;
    if (auto& resources = UserResourceManager(); resources.IsDirty()) {
        resources.ProcessCallback();
        resources.ClearDirty();
    }
}

void MainGame::OnApplicationFocus(bool hasFocus)
{
    Log::Info("Focus {}", hasFocus);
    if (!IsAlreadyInit)
        return;
    Utils().UpdateFocusGame(hasFocus);
    if (!hasFocus) {
        TimeController::Instance->SaveLastTimer();
        Utils().SaveGame(true);
    }
}

void MainGame::OnApplicationPause(bool isPaused)
{
    Log::Info("Paused {}", isPaused);
    if (IsAlreadyInit && isPaused) {
        TimeController::Instance->SaveLastTimer();
        Utils().SaveGame(false);
    }
}

void MainGame::OnApplicationQuit()
{
    // The game can quit before this controller is loaded, as nothing here waits for IsAlreadyInit.
    if (LocalNotificationController::Instance)
        Guarded(this, [] { LocalNotificationController::Instance->Public_ApplicationQuit(); });
    Utils().ProcessQuitGame();
}

void MainGame::SwitchWorldMap(WorldMapType type)
{
    // The matching false is sent at the end of CoroutineLoadMap, so an early exit added there
    // would have to send it too.
    SceneLink::Tell().Muted.Emit(true);
    Instance->StartRoutine(Instance->CoroutineLoadMap(type));
}

Routine MainGame::CoroutineLoadMap(WorldMapType type)
{
    const bool toRestaurant = type == WorldMapType::GamePlay;
    const bool toEvent = type == WorldMapType::EventLDBFake;
    // Must come before mainViewCurrent is changed, as it still names the map being left. Going to
    // GamePlay from the event map shows no splash, while going there from the restaurant does.
    View().SetActiveWaitingScreen(true, true, toRestaurant && mainViewCurrent != kEventMapView);
    co_await Seconds(1);

    mainViewCurrent = toEvent ? kEventMapView : kRestaurantView;
    // Chosen by the destination alone; a type that is neither of the two counts as
    // GAMEPLAY_TO_SPLASH and gets the restaurant view.
    const LOADING_FROM from = toRestaurant ? LOADING_FROM::MAP_EVENT_LDB_TO_GAMEPLAY
        : toEvent                          ? LOADING_FROM::GAMEPLAY_TO_MAP_EVENT_LDB
                                           : LOADING_FROM::GAMEPLAY_TO_SPLASH;
    co_await WorldMapController::LoadScene(from, type);

    // The old main view goes only after the new scene has loaded, and the waiting screen hides the
    // gap until the next one is pushed.
    ViewManager::PopView(VIEW_LAYER::MAIN);
    co_await Frames(2);
    ViewManager::PushView(mainViewCurrent, VIEW_LAYER::MAIN);
    co_await Seconds(1);
    View().SetActiveWaitingScreen(false);
    SceneLink::Tell().Muted.Emit(false);
}

void MainGame::Restart()
{
    StartRoutine(ProcessRestart());
}

Routine MainGame::ProcessRestart()
{
    // Lets the code that asked for the restart finish before its objects are taken down.
    co_await NextFrame();
    // That scene takes down everything, the hub last, so nothing is ever left running without one.
    Scenes::Load("Restart");
}

} // namespace ct
