/*
 * Runs the beginner passes one at a time. At start it copies older records into the current form,
 * rebuilds the live pass from the saved current id with that pass's config tables swapped in, and
 * sets a timer. When the timer runs out, the pass is finished and the id cleared, which is what
 * lets a new one be generated. The next pass is the first name not yet activated in a list that
 * depends on the player's test group. The saved data is the shared state, and the live instance
 * wraps a record that lies in it.
 */
#include "events/beginner_pass/event_beginner_manager.h"

#include "config/event_tables.h"
#include "core/clock/time_controller.h"
#include "core/hub/main_single_params.h"
#include "core/main_game.h"
#include "core/utils/main_game_utils.h"
#include "data/icon_resources.h"
#include "data/user_data.h"
#include "engine/base/run_static.h"
#include "engine/json/convert.h"
#include "engine/templates/component_type.h"
#include "framework/data_controller.h"
#include "framework/views/view_manager.h"
#include "online/remote/ab_testing_controller.h"
#include "platform/log.h"
#include "progression/quests/main_game_progression_quest.h"
#include "progression/tutorial/tutorial_manager.h"
#include "shop/offers/offers_controller.h"
#include "shop/offers/pass_offers.h"

#include <algorithm>
#include <ranges>

namespace ct {

REGISTER_COMPONENT(EventBeginnerManager, Component)

namespace {

// Static, so the live pass is not bound to the lifetime of one manager component, and the static
// methods can reach it.
RunStatic<std::unique_ptr<EventBeginnerInstance>> liveEvent;
// Lets a later manager's start tell itself from the first one.
RunStatic<bool> isAlreadyInit;

constexpr std::string_view kFirstVersionEventID = "WelcomeEvent";
constexpr std::string_view kGroupDefault = "EventBeginner";
constexpr std::string_view kGroupThreeDays = "EventBeginnerV2";
constexpr std::string_view kGroupSummer = "[BeachParty24,Aloha24]";

EventBeginnerUserDataV2& Saved()
{
    return UserData::EventBeginnerUserDataV2();
}
int64_t Now()
{
    return TimeController::GetTimestampFromRealTime();
}

/// Copies a record of an older form, which has the same fields under an older name for the pass.
template <class Old>
EventBeginnerDataV2 Migrated(std::string_view eventID, const Old& old)
{
    EventBeginnerDataV2 record;
    record.EventID = std::string(eventID);
    record.DoingMilestoneID = old.DoingMilestoneID;
    record.IsAlreadyPurchasedEventPass = old.IsAlreadyPurchasedBattlePass;
    record.EventStartTimestamp = old.EventStartTimestamp;
    record.EventCompletedTimestamp = old.EventCompletedTimestamp;
    record.IsExpired = old.IsExpired;
    // Each milestone is copied, so that progress in the new record does not write into the old
    // one.
    for (const auto& milestone : old.MilestoneList)
        record.MilestoneList.Add(milestone->DeepCopy());
    return record;
}

} // namespace

void EventBeginnerManager::OnStart()
{
    AddInIconResource();
    // The order matters: the move may set the current id, restoring reads that id to make the live
    // pass, and the timer then counts for that pass.
    CheckAndMoveEventBeginnerOldDataToV2();
    CheckAndRestoreLiveEvent(*isAlreadyInit);
    *isAlreadyInit = true;
    StartTimeCounter();
}

void EventBeginnerManager::StartTimeCounter()
{
    // 0 means that no timer runs, as for a pass that is absent or has no time left. With 300
    // seconds left at time 1200 it becomes 1500.
    timeCounterEnd = 0;
    if (HasEventLive() && LiveEvent()->GetRemainSeconds() > 0)
        timeCounterEnd = Now() + LiveEvent()->GetRemainSeconds();
}

void EventBeginnerManager::OnUpdate()
{
    if (timeCounterEnd <= 0 || Now() < timeCounterEnd)
        return;
    // Cleared before the callbacks, because one of them may start a new pass and with it a new
    // timer, which clearing afterwards would wipe out.
    timeCounterEnd = 0;
    // The pass is finished first, so that the callbacks find it already over. They run even if
    // there was nothing to finish.
    CheckAndProcessWhenEventFinished();
    UpdateAllFinishCallback();
}

void EventBeginnerManager::AddInIconResource() const
{
    for (const EventBeginnerInputData& input : EventBeginnerInputDataList) {
        if (!input.IconResourceEventBeginner.empty())
            Ref(DataController::GetValue<IconResourceAllManager>())
                ->AddSpriteList(IconResourceAddIn::FromAsset(input.IconResourceEventBeginner)->ResourceAddInSpriteList);
    }
}

void EventBeginnerManager::CheckAndMoveEventBeginnerOldDataToV2() const
{
    EventBeginnerUserDataV2& saved = Saved();
    const EventGeneralData& general = UserData::EventGeneralData();
    bool migrated = false;
    for (const auto& [key, old] : general.EventDataDict) {
        // A record in the current form wins over an old one of the same id, so progress made since
        // the move is not overwritten.
        if (!saved.EventDataDict.Contains(key)) {
            saved.EventDataDict.Set(key, Migrated(key, *old));
            migrated = true;
        }
    }
    const EventBeginnerData& first = UserData::EventBeginnerData();
    // This form holds a single pass without a key of its own, so it is stored under a fixed id,
    // and only if it was ever started.
    if (!saved.EventDataDict.Contains(kFirstVersionEventID) && first.EventStartTimestamp > 0) {
        saved.EventDataDict.Set(kFirstVersionEventID, Migrated(kFirstVersionEventID, first));
        migrated = true;
    }
    // Once everything has been moved, later starts leave here, and the current id and the flags
    // below are not touched again.
    if (!migrated)
        return;
    for (const auto& [key, record] : saved.EventDataDict) {
        // A completion time that has passed closes the record even where the old flag was not set;
        // otherwise it would be taken for the running pass just below.
        if (!record->IsExpired && record->EventCompletedTimestamp > 0 && record->EventCompletedTimestamp <= Now())
            record->IsExpired = true;
        if (!record->IsExpired) {
            // A record still open becomes the current one; if there are several, the last one
            // visited stays.
            saved.CurrentEventID = key;
            // The old focus flag is kept only if it was about this very pass. Any other counts as
            // focused already, so CanTutorialFocus stays false for it.
            saved.WasFocusEvent = general.CurrentEvent == key ? general.WasFocusEvent.Get() : true;
        }
    }
    MainGame::Utils().SaveGame(true);
}

void EventBeginnerManager::CheckAndRestoreLiveEvent(bool isRestart) const
{
    const std::string& current = Saved().CurrentEventID;
    const EventBeginnerInstance* live = liveEvent->get();
    // In this case an empty instance is put in place instead of null; it answers that nothing is
    // live.
    if (current.empty() || !(isRestart || !live || !live->GetEventData() || !live->IsLive())) {
        *liveEvent = std::make_unique<EventBeginnerInstance>();
        return;
    }
    // The pointer is shared with the saved data, so progress made through the live instance lands
    // there without being copied back.
    std::shared_ptr<EventBeginnerDataV2> record = Saved().EventDataDict.Get(current);
    if (!record) {
        // Left as it is, it would keep the pass that it names from ever being finished.
        Log::Error("[CheckAndRestoreLiveEvent] There is no record of EventID {}", current);
        // `current` refers to this very string and is empty from here on, so the log has to come
        // first.
        Saved().CurrentEventID.clear();
        *liveEvent = std::make_unique<EventBeginnerInstance>();
        return;
    }
    // The instance reads its targets from the live tables, so they are swapped before it is put in
    // place.
    ProcessReplaceConfigs(current);
    *liveEvent = std::make_unique<EventBeginnerInstance>(std::move(record));
}

void EventBeginnerManager::ProcessReplaceConfigs(std::string_view eventID) const
{
    const EventBeginnerInputData* input = GetEventInputDataFromEventName(eventID);
    if (!input) {
        Log::Error("[ProcessReplaceConfigs] There is no input data for {}", eventID);
        return;
    }
    // The three-day tables need both the player's group and an input that has some; in all other
    // cases the normal list is used.
    const bool threeDays = Saved().UserABTestJson == kGroupThreeDays && !input->ConfigList3Days.Tables().empty();
    (threeDays ? input->ConfigList3Days : input->ConfigList).OverrideData();
}

Ref<EventBeginnerInstance> EventBeginnerManager::LiveEvent()
{
    return liveEvent->get();
}

bool EventBeginnerManager::HasEventLive()
{
    // The first test is for the time before any pass was restored, when there is no instance at
    // all.
    return LiveEvent() && LiveEvent()->IsLive();
}

bool EventBeginnerManager::CanTutorialFocus()
{
    return HasEventLive() && !Saved().WasFocusEvent;
}

bool EventBeginnerManager::IsEventAlreadyActivated(std::string_view eventID)
{
    const EventBeginnerDataV2* record = GetEventUserDataFromEventID(eventID);
    // Finishing a pass keeps its start time, so it still counts as activated afterwards and is not
    // generated a second time.
    return record && record->EventStartTimestamp > 0;
}

bool EventBeginnerManager::IsEventAlreadyExpired(std::string_view eventID)
{
    const EventBeginnerDataV2* record = GetEventUserDataFromEventID(eventID);
    // Goes by the completion time and not by the clock: a pass whose time is up is not expired
    // here until it has been finished.
    return record && record->EventCompletedTimestamp > 0;
}

bool EventBeginnerManager::CheckHasEventData()
{
    return !Saved().EventDataDict.empty();
}

bool EventBeginnerManager::CheckHasEventDataFromEventEventID(std::string_view eventID)
{
    return GetEventUserDataFromEventID(eventID);
}

EventBeginnerDataV2* EventBeginnerManager::GetEventUserDataFromEventID(std::string_view eventID)
{
    return eventID.empty() ? nullptr : Saved().EventDataDict.Find(eventID);
}

int64_t EventBeginnerManager::GetLastTimestampEventExpire()
{
    // Stays -1 when no pass has expired; the delay before the next pass is then long over.
    int64_t latest = -1;
    for (const auto& [key, record] : Saved().EventDataDict) {
        if (record->IsExpired)
            latest = std::max(latest, record->EventCompletedTimestamp.Get());
    }
    return latest;
}

EVENT_STATUS EventBeginnerManager::GetEventStatusFromEventID(std::string_view eventID)
{
    return GetEventStatusFromEventData(GetEventUserDataFromEventID(eventID));
}

EVENT_STATUS EventBeginnerManager::GetEventStatusFromEventData(const EventBeginnerDataV2* record)
{
    // A missing record means that the event has not started, whereas an instance without a record
    // answers UNKNOWN.
    return record ? EventBeginnerInstance::StatusOf(*record) : EVENT_STATUS::EVENT_NOT_START;
}

std::vector<std::string> EventBeginnerManager::GetEventIDListContainsResource(std::string_view resourceName)
{
    std::vector<std::string> eventIDs;
    if (!Instance)
        return eventIDs;
    for (const EventBeginnerInputData& input : Instance->EventBeginnerInputDataList) {
        // Reads the tables of each input rather than the live ones, so passes that are not running
        // are found too. The three-day tables are not searched.
        const auto* milestones = input.ConfigList.Find<EventBeginnerConfig>();
        const bool gives
            = milestones && std::ranges::any_of(milestones->dataArray(), [&](const EventBeginnerConfigLibData* row) {
                  return row->FreeResourceName == resourceName || row->PaidResourceName == resourceName;
              });
        // Inputs may share an event name, which is then listed once.
        if (gives && std::ranges::find(eventIDs, input.EventName) == eventIDs.end())
            eventIDs.push_back(input.EventName);
    }
    return eventIDs;
}

bool EventBeginnerManager::CheckAndProcessWhenEventFinished()
{
    EventBeginnerUserDataV2& saved = Saved();
    // CanFinishEvent is false once a completion time is set, so calling this again does nothing
    // and saves nothing.
    if (saved.CurrentEventID.empty() || !LiveEvent() || !LiveEvent()->CanFinishEvent())
        return false;
    LiveEvent()->ProcessEventFinished();
    // The record is closed by now, so clearing the id makes room for the next pass. The one save
    // below covers both changes.
    saved.CurrentEventID.clear();
    saved.WasFocusEvent = false;
    MainGame::Utils().SaveGame(true);
    return true;
}

bool EventBeginnerManager::IsEventInJson(std::string_view eventID)
{
    const std::string list = GetABTestEventBeginner();
    return !list.empty() && list.find(eventID) != std::string::npos;
}

std::string EventBeginnerManager::GetABTestEventBeginner(bool)
{
    // A reference into the saved data: what is assigned to it below is the player's group from
    // then on.
    std::string& group = Saved().UserABTestJson;
    const std::string defaultList = ABTestingController::GetEventBeginnerValue();
    // A player without a group joins the default one only if an event of its list was already
    // activated, and so keeps the list that was begun.
    if (group.empty() || group == kGroupDefault) {
        const std::optional<RemoteData> remote = FromJsonText<RemoteData>(defaultList);
        // An empty list is passed over in silence; only text that cannot be read is reported.
        if (!remote && !defaultList.empty())
            Log::Error("[GetABTestEventBeginner] Can not read the list {}", defaultList);
        if (remote && std::ranges::any_of(remote->EventList, &EventBeginnerManager::IsEventAlreadyActivated)) {
            group = kGroupDefault;
            return defaultList;
        }
    }
    if (group == kGroupThreeDays)
        return ABTestingController::GetEventBeginnerV2Value();
    // A player still without a group is put into this one and stays in it on later calls.
    if (group.empty() || group == kGroupSummer) {
        group = kGroupSummer;
        return ABTestingController::GetDefaultValueString(ABTestingKey::EventBeginnerV2);
    }
    // Left for the default group while none of its events is activated, and for any group name not
    // handled above.
    return defaultList;
}

EventBeginnerDataV2* EventBeginnerManager::CheckAndGenerateNewEvent()
{
    EventBeginnerUserDataV2& saved = Saved();
    // Only one pass runs at a time: the id has to be cleared by CheckAndProcessWhenEventFinished
    // before another can begin.
    if (!saved.CurrentEventID.empty()) {
        Log::Warning("Has EventID {} Running", saved.CurrentEventID);
        return nullptr;
    }
    // The delay counts from the latest expiry: if that was at 1000 and the delay is 600, nothing
    // is generated before 1600.
    if (!Instance || !MainGame::ProgressionQuest().IsFinishQuestForEventBeginner()
        || Now() < GetLastTimestampEventExpire() + MainGame::SingleParams().NextEventBeginnerDelaySeconds())
        return nullptr;
    const std::string list = GetABTestEventBeginner();
    const std::optional<RemoteData> remote = FromJsonText<RemoteData>(list);
    if (!remote) {
        Log::Error("[CheckAndGenerateNewEvent] Can not read the list {}", list);
        return nullptr;
    }
    // The passes come in the order of the list: with A, B, C and only A activated, this gives B.
    const auto next = std::ranges::find_if(
        remote->EventList, [](const std::string& name) { return !IsEventAlreadyActivated(name); });
    // If the name found has no input data, nothing is generated; the names after it are not tried.
    if (next == remote->EventList.end() || !Instance->GetEventInputDataFromEventName(*next))
        return nullptr;
    // The tables must be swapped first, because the new record takes its milestones from the live
    // table and would otherwise get those of the previous pass.
    Instance->ProcessReplaceConfigs(*next);
    EventBeginnerDataV2& record = Instance->ProcessGenerateNewEventData(*next);
    *liveEvent = std::make_unique<EventBeginnerInstance>(saved.EventDataDict.Get(*next));
    // Packages are cleared before offers are generated; in the other order, the clearing could
    // remove what was just made.
    OffersControllerEventBeginnerPass().ClearAllPackageFromEventBeginner();
    OffersController::CheckAndGenerateOffers();
    MainGame::Tutorial().ResetTutorialEventBeginner();
    ViewManager::SendEvent("GameplayMainUI", "REFRESH_UI");
    // Needs the new live instance, from which it reads the remaining time.
    Instance->StartTimeCounter();
    return &record;
}

EventBeginnerDataV2& EventBeginnerManager::ProcessGenerateNewEventData(std::string_view eventID) const
{
    EventBeginnerUserDataV2& saved = Saved();
    EventBeginnerDataV2 record;
    record.EventID = std::string(eventID);
    record.DoingMilestoneID = 1;
    record.EventStartTimestamp = Now();
    if (EventBeginnerConfig::Instance) {
        // One entry for each row, in the order of the rows. GetMilestoneDataFromID later finds
        // entries by position, so the rows have to run 1, 2, 3 without gaps.
        for (const EventBeginnerConfigLibData* row : EventBeginnerConfig::Instance->dataArray()) {
            EventBeginnerMilestoneDataV2& milestone = record.MilestoneList.Add();
            milestone.MilestoneID = row->MilestoneID;
            milestone.QuestCode = row->QuestCode;
        }
    }
    saved.CurrentEventID = std::string(eventID);
    saved.WasFocusEvent = false;
    // Replaced rewards are stored for the running pass alone, so none are carried into the new
    // one.
    saved.ReplaceRewardMilestoneDict.Clear();
    // An existing record is kept with its progress and returned, and the one just built is
    // dropped. The current id already names it.
    if (EventBeginnerDataV2* existing = saved.EventDataDict.Find(eventID)) {
        Log::Error("[ProcessGenerateNewEventData] {} has a record already", eventID);
        return *existing;
    }
    return saved.EventDataDict.Set(eventID, std::move(record));
}

const EventBeginnerInputData* EventBeginnerManager::GetEventInputData() const
{
    return LiveEvent() ? GetEventInputDataFromEventName(LiveEvent()->GetEventID()) : nullptr;
}

const EventBeginnerInputData* EventBeginnerManager::GetEventInputDataFromEventName(std::string_view eventName) const
{
    const auto input = std::ranges::find(EventBeginnerInputDataList, eventName, &EventBeginnerInputData::EventName);
    // An empty name finds nothing, even if an input has no name. The pointer leads into the input
    // list, so it holds only while that list is unchanged.
    return eventName.empty() || input == EventBeginnerInputDataList.end() ? nullptr : &*input;
}

TableFolders EventBeginnerManager::GetEventInputDataConfigListFromEventName(std::string_view eventName) const
{
    // Searches from the back: among inputs with the same name the last one gives the tables, while
    // GetEventInputDataFromEventName takes the first. An unknown name gives empty folders.
    const auto input = std::ranges::find(
        EventBeginnerInputDataList | std::views::reverse, eventName, &EventBeginnerInputData::EventName);
    return input == std::ranges::rend(EventBeginnerInputDataList) ? TableFolders() : input->ConfigList;
}

void EventBeginnerManager::AddNotifyCallback(Object* owner, std::function<void()> callback)
{
    notifyCallbackAction.Connect(owner, std::move(callback));
}

void EventBeginnerManager::AddEventFinishCallback(Object* owner, std::function<void()> callback)
{
    finishCallbackAction.Connect(owner, std::move(callback));
}

} // namespace ct
