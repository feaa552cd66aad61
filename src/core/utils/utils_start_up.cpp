/*
 * Carries a play session from loading the save to quitting or restarting. LoadLocalData fills the
 * shared UserData, and Init then builds timers, quests, tutorial and energy on top of it, so
 * loading has to come first. The two Routines bring up controllers around the scene load and
 * signal the end of loading. Later, focus changes update offline time and the day, while quitting
 * writes everything out.
 */
#include "config/world_map_tables.h"
#include "core/clock/time_controller.h"
#include "core/game_data.h"
#include "core/hub/main_game_devices.h"
#include "core/hub/main_game_game_settings.h"
#include "core/hub/main_game_trigger.h"
#include "core/hub/restart_cover.h"
#include "core/main_game.h"
#include "core/rules/game_data_facility.h"
#include "core/utils/main_game_utils.h"
#include "data/user_data.h"
#include "data/user_data_main.h"
#include "engine/base/port.h"
#include "framework/controller_manager.h"
#include "framework/enum_helpers.h"
#include "framework/local_save_game.h"
#include "framework/text/language_objects.h"
#include "framework/text/localization.h"
#include "framework/views/view_manager.h"
#include "online/mail/user_email_controller.h"
#include "online/profile/user_profile_controller.h"
#include "online/server/server_controller.h"
#include "progression/quests/main_game_daily_quest.h"
#include "progression/quests/main_game_login_quest.h"
#include "progression/quests/main_game_progression_quest.h"
#include "progression/tutorial/tutorial_manager.h"
#include "progression/world_map/world_map_controller.h"
#include "shop/ads/ad_mediation_manager.h"

namespace ct {

void MainGameUtils::LoadLocalData()
{
    // The order matters: the save system is given its target first, and Reset must precede Load or
    // it would wipe what was just loaded.
    LocalSaveGame::AssignUserDataInstance(UserData::Instance());
    UserData::Reset();
    LocalSaveGame::Load();

    const int64_t now = TimeController::GetTimestampFromRealTime();
    SingleParams& params = UserData::SingleParams();
    // Zero or less means never set. The first run stamps the current time, and later runs keep the
    // stored value.
    if (params.FirstTimePlayGameTimestamp <= 0)
        params.FirstTimePlayGameTimestamp = now;
    if (params.LastTimeChangeMapTimestamp <= 0)
        params.LastTimeChangeMapTimestamp = now;

    // A day of zero or less marks a player without gift cat data. Setting the day here also
    // ensures that the greeting is added only once.
    if (GiftCatData& cat = UserData::GiftCatData(); cat.GiftCatDay <= 0) {
        cat.GiftCatDay = TimeController::GetTotalDaysTimestampFromRealTime_UTC();
        CatChatData& hello = cat.ChatDataList.Add();
        hello.ChatContentCode = "CatChatHello";
        hello.ChatTimestamp = now;
    }
    // Hands the new stamps to the save system now, rather than leaving them in memory until some
    // later save.
    SaveGame(false);
}

std::string MainGameUtils::GetUserID()
{
    // The device ID is adopted only while no user ID is stored; after that the stored value is
    // returned, even if the device ID changes.
    if (UserData::UserID().empty())
        UserData::UserID() = MainGame::Devices().GetDeviceID();
    return UserData::UserID();
}

void MainGameUtils::DetectLangToCountryCode()
{
    Language& language = UserData::Language();
    // Detection runs once, so a language chosen later is not overwritten by the system language.
    // The text is still loaded on every call, from whatever LangCurrent holds.
    if (!language.IsAutoDetectCountryDone) {
        language.IsAutoDetectCountryDone = true;
        language.LangCurrent = language.DetectedCountry = ToString(Localization::GetSystemLang());
    }
    Localization::Instance->LoadLocalizedText(EnumHelpers<LANGUAGE>::Convert(language.LangCurrent), false);
}

std::string MainGameUtils::GetCurrentLanguage() const
{
    return UserData::Language().LangCurrent;
}

void MainGameUtils::Init()
{
    GameData::ResetGameData();
    CheckConvertDataToWorldMap();
    TimeController::Instance->InitTimer(false);
    MainGame::GameSettings().Loading();

    MainGame::Tutorial().Initiation();
    MainGame::DailyQuest().Initiation();
    MainGame::LoginQuest().Initiation();
    MainGame::ProgressionQuest().CheckAndGenerateNewQuest();
    AdMediationManager::Initiation();
    UserProfileController::FrameAvatar().CheckAndInitAvatarFrameData();
    *LanguageObjectTrigger::GetCurrentLanguage = [] { return MainGame::Utils().GetCurrentLanguage(); };

    // CalculateChangeDay starts the midnight countdown only when it finds a new day.
    // InitRemainNewDay is therefore called here as well, so the countdown also runs when the day
    // is unchanged.
    CalculateChangeDay();
    RefillEnergy();
    InitRemainNewDay();
    CalculateOfflineTime(true);

    // Players still in the main tutorial have their arrival recorded when it finishes. For the
    // others nothing is registered here.
    if (!MainGame::Tutorial().IsCompleteMainTutorial())
        MainGame::Tutorial().AddFinishCallbackAction(WorldMapController::RecordArrival);
}

void MainGameUtils::CheckConvertDataToWorldMap()
{
    WorldMapDataMain& world = UserData::WorldMapDataMain();
    const auto stages = WorldMapConfig::Instance->dataArray();
    // Besides skipping converted saves, this guards the call to front(), which needs at least one
    // row.
    if (world.ConvertedToWorldMap || stages.empty())
        return;

    const auto hadRoom = [](IN_VIEW room) { return GameData::Facility().IsVIPUnlockedFromOldVersionSingleMap(room); };
    // The map is the first configured one, and the highest VIP room unlocked earlier decides the
    // stage. The tests run from the top down, so a player with VIP1 and VIP2 starts at Stage3, and
    // one with no VIP room at Stage1.
    world.CurrentMapName = stages.front()->MapName;
    world.CurrentStageName = ToString(hadRoom(IN_VIEW::VIP3) ? WorldMapStageName::Stage4
            : hadRoom(IN_VIEW::VIP2)                         ? WorldMapStageName::Stage3
            : hadRoom(IN_VIEW::VIP1)                         ? WorldMapStageName::Stage2
                                                             : WorldMapStageName::Stage1);
}

Routine MainGameUtils::ProcessBeforeLoadingScene()
{
    co_await ControllerManager::AsyncLoadingControllers("ControllersBeforeLoadScene");
}

Routine MainGameUtils::ProcessLoadingSplashToGameplayDone()
{
    // The controllers must be loaded before the token refresh and cache sync that follow. These
    // run on separate frames, and the trigger fires last.
    co_await ControllerManager::AsyncLoadingControllers("ControllersMainGame");
    UserProfileController::SilentRefreshToken();
    co_await NextFrame();
    ServerController::SilentSyncCache();
    co_await NextFrame();
    MainGame::Trigger().ProcessLoadingDone();
}

void MainGameUtils::SaveGame(bool isForce)
{
    LocalSaveGame::SaveAll(isForce);
}

void MainGameUtils::UpdateFocusGame(bool focus)
{
    // Losing focus stamps the time and regaining it counts the minutes away. The day is checked
    // only on return, when midnight may have passed unnoticed.
    CalculateOfflineTime(focus);
    if (focus)
        CalculateChangeDay();
}

void MainGameUtils::ProcessQuitGame()
{
    // The forced save goes first. The controllers are tested because quitting can happen before
    // they exist.
    SaveGame(true);
    if (TimeController::Instance)
        TimeController::Instance->SaveLastTimer();
    if (UserEmailController::Instance)
        UserEmailController::Instance->SaveCacheMail();
}

void MainGameUtils::RestartGame()
{
    using enum VIEW_LAYER;
    // Views are cleared layer by layer and the cover is raised before Restart is called, so the
    // restart happens behind it.
    for (const VIEW_LAYER layer : {POPUP, MAIN, HINT, TUTORIAL, WAITING})
        ViewManager::ClearAllView(layer);
    Port<RestartCover>::Ask().SetCovered(true);
    MainGame::Instance->Restart();
}

} // namespace ct
