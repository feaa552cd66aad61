/*
 * Keeps one family's live event in step with the saved document. At start the event named by the
 * saved id is restored, then dropped if it has expired; later a new one can be made when no id is
 * saved. Both ways go through SetUp before Attach, because creating a run and choosing its
 * milestones read the live tables that SetUp has just replaced. The saved id and liveEvent belong
 * together: expiry clears both, while the run itself stays in the history for mails and queries.
 */
#include "events/leaderboard/event_ldb_manager.h"

#include "core/clock/time_controller.h"
#include "core/hub/main_game_trigger.h"
#include "core/main_game.h"
#include "core/utils/main_game_utils.h"
#include "data/icon_resources.h"
#include "engine/assets/assets.h"
#include "engine/templates/component_type.h"
#include "framework/data_controller.h"
#include "framework/enum_helpers.h"
#include "platform/log.h"

namespace ct {

REGISTER_COMPONENT(EventLDBManager, Component)

static void AddIcons(const std::string& asset)
{
    if (!asset.empty())
        Ref(DataController::GetValue<IconResourceAllManager>())
            ->AddSpriteList(IconResourceAddIn::FromAsset(asset)->ResourceAddInSpriteList);
}

void EventLDBManager::OnStart()
{
    // The expiry check asks the attached instance, so the restore has to come first, even for an
    // event that ended while the game was closed.
    CheckAndRestoreLiveEvent();
    CheckAndProcessWhenEventExpired();
    ApplyIconResourceAddIn();
    // Mails wait for the end of loading. The call is unforced, so a run already marked as rewarded
    // gets no second mail on the next start.
    MainGame::Trigger().AddCallback_LoadingDone(this, [this] { SendRewardEmail(false); });
}

void EventLDBManager::CheckAndRestoreLiveEvent()
{
    // Nothing of an event that the saved document does not name outlives a restore.
    liveEvent.reset();
    if (CurrentEventID().empty())
        return;
    const Run run = FindRun(CurrentEventID());
    const EventLDBInputData* input = run ? GetEventInputData(run->EventName) : nullptr;
    if (!input) {
        // Left as it is, it would keep the family from ever running another.
        Log::Error("[CheckAndRestoreLiveEvent] Can not restore EventID {}", CurrentEventID());
        return CurrentEventID().clear();
    }
    SetUp(*input);
    Attach(run, *input);
}

void EventLDBManager::ApplyIconResourceAddIn() const
{
    for (const EventLDBInputData& input : InputDataList)
        AddIcons(input.IconResourceAddIn);
}

// Before anything reads the tables: for the rest of the run the event's own replace the base ones.
void EventLDBManager::SetUp(const EventLDBInputData& input)
{
    // The overrides come first in SetUp, and SetUp comes before any read of LiveTables for this
    // event.
    ProcessReplaceConfigs(input.EventName);
    AddSpriteListMainEvent(input.EventName);
    LoadFakeUser(input.FakeUserJson);
}

void EventLDBManager::ProcessReplaceConfigs(std::string_view eventName) const
{
    if (const EventLDBInputData* input = GetEventInputData(eventName))
        input->ConfigList.OverrideData();
}

void EventLDBManager::AddSpriteListMainEvent(std::string_view eventName) const
{
    // Unlike GetEventInputData, this passes over entries without a main icon asset, so a later
    // entry of the same name can still supply one.
    const auto input = std::ranges::find_if(InputDataList, [&](const EventLDBInputData& entry) {
        return entry.EventName == eventName && !entry.IconResourceMainEvent.empty();
    });
    if (input != InputDataList.end())
        AddIcons(input->IconResourceMainEvent);
}

void EventLDBManager::LoadFakeUser(const std::string& asset)
{
    // An unreadable asset leaves the earlier names in place. A text that does not parse empties
    // the dictionary, and GetFakeUser then answers "No Name".
    if (const std::optional<std::string> names = Assets::ReadText(asset))
        fakeUserDict = Json::Parse(*names).value_or(Json());
}

void EventLDBManager::Attach(Run run, const EventLDBInputData& input)
{
    liveEvent = MakeInstance(std::move(run), input);
    // A run that has no milestone set yet gets one here, and a restored run has its set applied to
    // the live tables again.
    liveEvent->RestoreMilestoneRewards();
}

EventLDBRun* EventLDBManager::CheckAndGenerateNewEvent()
{
    if (!CurrentEventID().empty()) {
        Log::Warning("Has EventID {} Running", CurrentEventID());
        return nullptr;
    }
    // A chosen name without an entry in InputDataList stops here, before the saved id, the history
    // or the tables are touched.
    const EventLDBInputData* input = GetEventInputData(ChooseEventName());
    if (!input)
        return nullptr;
    SetUp(*input);
    const Run run = ProcessGenerateNewEventData(input->EventName);
    Attach(run, *input);
    OnEventCreated();
    // The history shares ownership of the run, so the raw pointer outlives this local one.
    return run.get();
}

std::string EventLDBManager::GenerateEventID(std::string_view eventName) const
{
    std::string id
        = fmt::format("{}_{}", eventName, TimeController::GetUTCDateTimeFromRealTimeNow().ToString("yyMMdd_hhmmss"));
    // The hour is of the 12-hour clock, so the same id can come round twice in a day.
    while (FindRun(id))
        id += '_';
    // A run made at 14:07:09 would repeat the 020709 of one made at 02:07:09 that day, so it gets
    // one underscore at its end.
    return id;
}

EventLDBManager::Run EventLDBManager::ProcessGenerateNewEventData(std::string_view eventName) const
{
    const EventLDBTables tables = LiveTables();
    const int64_t now = TimeController::GetTimestampFromRealTime();
    // The id is chosen before AddRun, since the search for duplicates would otherwise find the new
    // run itself.
    CurrentEventID() = GenerateEventID(eventName);
    const Run run = AddRun(CurrentEventID());
    run->EventID = CurrentEventID();
    run->EventName = tables.Text("EventNameType", eventName);
    run->LastStatus = ToString(EVENT_STATUS::EVENT_NOT_START);
    run->EventComingSoonTotalSecs = tables.Int("EventComingSoonTotalSecs");
    run->EventRewardingTotalSecs = tables.Int("EventRewardingTotalSecs");
    run->EventStartTimestamp = now;
    // The end covers all three phases, counted from now. With 60 seconds of coming soon, 600
    // active and 120 of rewarding, the run ends at now + 780.
    run->EventEndTimestamp
        = now + tables.Int("EventActiveTotalSeconds") + run->EventComingSoonTotalSecs + run->EventRewardingTotalSecs;
    DrawOpponents(*run);
    return run;
}

bool EventLDBManager::CheckAndProcessWhenEventExpired()
{
    if (CurrentEventID().empty() || !liveEvent || !liveEvent->IsEventExpired())
        return false;
    // Only the instance and the saved id go. The run stays in the history, where SendRewardEmail
    // and LastExpiry still read it. The save follows the clearing so that it holds the empty id.
    liveEvent.reset();
    CurrentEventID().clear();
    MainGame::Utils().SaveGame(false);
    return true;
}

bool EventLDBManager::CanTutorialFocus() const
{
    return liveEvent && !liveEvent->GetEventUserData().WasTutorialFocused
        && liveEvent->GetEventStatus() == EVENT_STATUS::EVENT_ACTIVATING;
}

const EventLDBInputData* EventLDBManager::GetEventInputData(std::string_view eventName) const
{
    const auto input = std::ranges::find(InputDataList, eventName, &EventLDBInputData::EventName);
    // The result points into InputDataList and is good only until that list changes.
    return input == InputDataList.end() ? nullptr : &*input;
}

EventLDBTables EventLDBManager::OwnTables(std::string_view eventName) const
{
    const EventLDBInputData* input = GetEventInputData(eventName);
    // An unknown name gives empty tables, not the live ones.
    return input ? TablesIn(&input->ConfigList) : EventLDBTables();
}

std::string EventLDBManager::NameAfter(std::string_view eventName) const
{
    const auto found = std::ranges::find(OrderEventNameList, eventName);
    if (found == OrderEventNameList.end())
        return "";
    // The rotation wraps: with A, B, C the name after A is B and the one after C is A. A single
    // name follows itself.
    return found + 1 == OrderEventNameList.end() ? OrderEventNameList.front() : found[1];
}

EventLDBManager::Run EventLDBManager::FindRun(std::string_view eventID) const
{
    const std::vector<Run> runs = Runs();
    const auto run = std::ranges::find(runs, eventID, &EventLDBRun::EventID);
    return run == runs.end() ? nullptr : *run;
}

const EventLDBRun* EventLDBManager::GetEventUserDataFromEventName(std::string_view eventName) const
{
    const std::vector<Run> runs = Runs();
    const auto run = std::ranges::find(runs, eventName, &EventLDBRun::EventName);
    // Runs() returns a temporary list of shared pointers. The run outlives that list because the
    // saved history owns it too.
    return eventName.empty() || run == runs.end() ? nullptr : run->get();
}

const EventLDBRun* EventLDBManager::GetLastEventData() const
{
    const std::vector<Run> runs = Runs();
    return runs.empty() ? nullptr
                        : std::ranges::max(runs, {}, [](const Run& run) { return run->EventEndTimestamp.Get(); }).get();
}

int64_t EventLDBManager::LastExpiry() const
{
    int64_t latest = -1;
    for (const Run& run : Runs()) {
        // Goes by the noted status, not the clock: a run past its end counts only once
        // EVENT_EXPIRED has been written to it.
        if (run->LastStatus == ToString(EVENT_STATUS::EVENT_EXPIRED))
            latest = std::max(latest, run->EventEndTimestamp.Get());
    }
    return latest;
}

EVENT_STATUS EventLDBManager::GetEventStatusFromEventData(const EventLDBRun* run)
{
    return run ? EnumHelpers<EVENT_STATUS>::Convert(run->LastStatus) : EVENT_STATUS::EVENT_NOT_START;
}

} // namespace ct
