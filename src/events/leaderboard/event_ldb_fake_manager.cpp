/*
 * Runs the seasonal leaderboard event, which is played on its own map with its own restaurant
 * record. Before that map starts, the event's tables are laid over the normal ones and the
 * restaurant is founded once; when play is over, the cached score is banked and the map is told to
 * close. The manager also picks the next event from the season table or the rotation, and moves
 * opponents along a time curve. Expiry waits until the player has left the map.
 */
#include "events/leaderboard/event_ldb_fake_manager.h"

#include "config/tier_tables.h"
#include "config/world_map_tables.h"
#include "core/clock/time_controller.h"
#include "core/game_data.h"
#include "core/hub/integrate_config_event_data_controller.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_menu.h"
#include "engine/base/numbers.h"
#include "engine/templates/component_type.h"
#include "framework/views/view_manager.h"
#include "online/analytics/analytics_log_tracking.h"
#include "platform/platform.h"
#include "progression/tutorial/tutorial_manager.h"
#include "progression/world_map/world_map_controller.h"

namespace ct {

REGISTER_COMPONENT(EventLDBFakeManager, EventLDBManager)

namespace {

constexpr int64_t kFiveDays = 432'000;

/// A season that is over still counts.
bool HasStarted(std::string_view eventName)
{
    return std::ranges::any_of(EventLDBFakeActiveTimeConfigs::Instance->dataArray(), [&](const auto* season) {
        return season->EventName == eventName && season->StartTimestamp <= TimeController::GetTimestampFromRealTime();
    });
}

} // namespace

UserResource& EventLDBFakeInstance::Restaurant() const
{
    // The cast relies on this family's runs being EventLDBDataDetail records, which hold the
    // restaurant.
    return static_cast<EventLDBDataDetail&>(GetEventUserData()).UserResource;
}

bool EventLDBFakeInstance::IsAlreadyCreatedBot() const
{
    for (const auto& [id, opponent] : GetEventUserData().UserLDBDataDictionary) {
        // The player's own entry is skipped, and opponents still at 0 do not count as created.
        if (id != UserData::UserID() && opponent->Score > 0)
            return true;
    }
    return false;
}

const std::vector<EventLDBMilestoneSet>& EventLDBFakeInstance::MilestoneConfigList() const
{
    // The match is exact: a run of 604800 seconds with a day each of coming soon and rewarding is
    // active for 432000 and takes the five-day ladders, while one second more or less takes the
    // usual ones.
    const EventLDBInputData& input = GetEventInputData();
    return PhasesOf(GetEventUserData()).ActiveSeconds() == kFiveDays ? input.MilestoneConfigList5DayOld
                                                                     : input.MilestoneConfigList;
}

void EventLDBFakeInstance::EventChangeState()
{
    // Leaving comes first, so that score banked on the way out is in the record before the base
    // class may send the reward email.
    LeaveMapIfOver();
    EventLDBInstance::EventChangeState();
}

void EventLDBFakeInstance::LeaveMapIfOver()
{
    if (!EventLDBFakeManager::IsInSceneEventLDBFake() || GetEventStatus() < EVENT_STATUS::EVENT_REWARDING)
        return;
    const Ref<BaseView> display = ViewManager::FindViewByName("MainEventMap");
    // The waiting screen is up until the switch that brought the player here has ended.
    if (!display || display.Get() == askedToLeave.Get() || ViewManager::FindViewByName("WaitingScreen"))
        return;
    // The display is noted before the event goes out, so later updates find it already told.
    askedToLeave = display;
    AddScoreCacheToMain();
    ViewManager::SendEvent("MainEventMap", "BACK_TO_GAMEPLAY");
}

void EventLDBFakeInstance::CheckStartScenceOverrideConfigs() const
{
    for (const BaseConfigPtr& table : GetEventInputData().StartScenceOverrideConfigList.Tables())
        IntegrateConfigEventDataController::Instance->OverrideData(table, ToString(WorldMapType::EventLDBFake));
}

void EventLDBFakeInstance::CheckInitDefaultResource()
{
    EventLDBRun& run = GetEventUserData();
    if (run.IsAlreadyInitFirstTimeResource)
        return;
    // A deep copy taken before the event's record is emptied keeps the values to carry over out of
    // reach of that assignment.
    const UserResource main = UserData::UserResource().DeepCopy();
    UserResource& restaurant = Restaurant() = {};
    restaurant.RestaurantName = main.RestaurantName;
    // The level is the number of tier rows, so 12 rows give level 12.
    restaurant.LevelID = static_cast<int32_t>(Tier::Instance->dataArray().size());
    restaurant.TutorialStepInt = main.TutorialStepInt;
    restaurant.TutorialStep = main.TutorialStep;
    restaurant.TutorialStepComplete = main.TutorialStepComplete;
    restaurant.CustomerCollections = main.CustomerCollections;

    for (const auto* row : WorldMapDefaultResourceConfigs::Instance->dataArray())
        MainGame::UserResourceManager().Add(
            GeneralResourceData(row->ResourceGroup, row->ResourceName, row->ResourceValue));
    GameData::Menu().UnlockAllMenu();
    // Set last, once the restaurant is stocked. Without this flag the next visit would empty the
    // restaurant and found it again.
    run.IsAlreadyInitFirstTimeResource = true;
}

std::string EventLDBFakeManager::GetEventNameInSeasonal()
{
    const int64_t now = TimeController::GetTimestampFromRealTime();
    for (const auto* season : EventLDBFakeActiveTimeConfigs::Instance->dataArray()) {
        // Both ends belong to the season, and where seasons overlap the earlier row wins.
        if (season->StartTimestamp <= now && now <= season->EndTimestamp)
            return season->EventName;
    }
    return "";
}

bool EventLDBFakeManager::IsInSceneEventLDBFake()
{
    return LiveEvent() && WorldMapController::WorldMapTypeCurrent() == WorldMapType::EventLDBFake;
}

void EventLDBFakeManager::ProcessBeforeStartScence()
{
    if (const auto event = LiveEvent()) {
        // The event's tables are handed over first, so that founding the restaurant, which reads
        // config tables, comes after the override.
        event->CheckStartScenceOverrideConfigs();
        event->CheckInitDefaultResource();
    }
}

void EventLDBFakeManager::OnUpdate()
{
    if (const auto event = LiveEvent())
        event->LeaveMapIfOver();
}

bool EventLDBFakeManager::CheckAndProcessWhenEventExpired()
{
    return !IsInSceneEventLDBFake() && EventLDBManager::CheckAndProcessWhenEventExpired();
}

const AnalyticsLogTracking::LeaderboardTracking& EventLDBFakeManager::Tracking() const
{
    return AnalyticsLogTracking::TrackingEventLDBFake;
}

EventLDBTables EventLDBFakeManager::TablesIn(const TableFolders* own) const
{
    // The order follows the fields of EventLDBTables, which are filled by position.
    return EventLDBTables::Of<EventLDBFakeSingleParamsConfig, EventLDBFakeMilestoneConfig, EventLDBFakeRewardsConfig,
        EventLDBFakeUserConfig>(own);
}

// The season's own event, unless that has just run; otherwise the next of the rotation.
std::string EventLDBFakeManager::ChooseEventName() const
{
    const EventLDBRun* last = GetLastEventData();
    std::string name = GetEventNameInSeasonal();
    // A season with a different name from the last event skips both branches and is used as it is.
    // A last event with no started season gives no name, which leads to the fallback below.
    if (last && (name.empty() || name == last->EventName)) {
        name = HasStarted(last->EventName) ? NameAfter(last->EventName) : "";
    } else if (name.empty()) {
        // On the very first event outside a season, the earliest name in the order whose season
        // has begun is taken.
        const auto started = std::ranges::find_if(OrderEventNameList, HasStarted);
        name = started == OrderEventNameList.end() ? "" : *started;
    }
    return name.empty() && !InputDataList.empty() ? InputDataList.front().EventName : name;
}

void EventLDBFakeManager::OnEventCreated()
{
    MainGame::Tutorial().ResetTutorialEventLDBFake();
}

// Each opponent closes most of the gap to a curve that steepens with time.
void EventLDBFakeManager::ProcessReCalculateScore(EventLDBRun& run, const ScoreParams& curve, float secondsActive) const
{
    const float growth = curve.A * (std::exp(curve.B * secondsActive) - 1);
    for (const auto& [id, opponent] : run.UserLDBDataDictionary) {
        // With a Minimum of 100, a growth of 50 and a Scale of 20 the target is 200; an opponent
        // at 120 then gains 64 to 80. At 0 seconds the growth is 0, so the target is the Minimum.
        const float target = curve.Minimum + growth * static_cast<float>(opponent->Scale) / 10;
        // An opponent already above the target has a gap of 0 and keeps its score.
        const float gap = std::max(0.0f, target - static_cast<float>(opponent->Score));
        opponent->Score += Saturate<int64_t>(gap * platform::Current().random.Range(0.8f, 1.0f));
    }
}

} // namespace ct
