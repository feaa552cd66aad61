/*
 * Works out a running event's phase and score from its saved record and the clock. Status queries
 * compare the phase by time with the one noted in the record, and the countdowns build on that
 * result. Score may wait in a cache before it reaches the main totals, and asking for the
 * standings can first bring the opponents up to date.
 */
#include "events/leaderboard/event_ldb_instance.h"

#include "core/clock/time_controller.h"
#include "engine/base/numbers.h"
#include "events/leaderboard/event_ldb_manager.h"
#include "events/leaderboard/standings.h"
#include "framework/text/localization.h"
#include "framework/views/view_manager.h"

namespace ct {

using enum EVENT_STATUS;

EventPhases PhasesOf(const EventLDBRun& run)
{
    // Filled by position, so the values must keep the field order of EventPhases.
    return {run.EventStartTimestamp, run.EventEndTimestamp, run.EventComingSoonTotalSecs, run.EventRewardingTotalSecs};
}

EventLDBInstance::EventLDBInstance(
    EventLDBManager& manager, std::shared_ptr<EventLDBRun> record, const EventLDBInputData& input)
    : manager(manager)
    , eventUserData(std::move(record))
    , eventInputData(input)
{
}

std::string EventLDBInstance::GetLocalizedEventName() const
{
    return Localize(manager.LiveTables().Text("EventNameLocalized"));
}

EVENT_STATUS EventLDBInstance::ProcessGetEventStatusByTime() const
{
    return PhasesOf(*eventUserData).StatusAt(TimeController::GetTimestampFromRealTime());
}

EVENT_STATUS EventLDBInstance::GetEventStatus(bool isSkipCheckLastStatus) const
{
    const EVENT_STATUS byTime = ProcessGetEventStatusByTime();
    if (isSkipCheckLastStatus)
        return byTime;
    const std::optional<EVENT_STATUS> last = FindEnum<EVENT_STATUS>(eventUserData->LastStatus);
    // The saved text counts only if it is the exact name of a status. Otherwise the phase by time
    // replaces it.
    if (last && ToString(*last) == eventUserData->LastStatus && *last >= byTime)
        return *last;
    eventUserData->LastStatus = ToString(byTime);
    return byTime;
}

bool EventLDBInstance::IsLive() const
{
    const EVENT_STATUS status = GetEventStatus();
    return status >= EVENT_COMING_SOON && status <= EVENT_REWARDING;
}

int64_t EventLDBInstance::SecondsUntil(int64_t time, EVENT_STATUS during) const
{
    return GetEventStatus() == during ? SaturatingAdd(time, -TimeController::GetTimestampFromRealTime()) : -1;
}

int64_t EventLDBInstance::GetRemainSecondsToStartingTime() const
{
    return SecondsUntil(PhasesOf(*eventUserData).ActiveFrom(), EVENT_COMING_SOON);
}

int64_t EventLDBInstance::GetRemainSecondsToRewardingTime() const
{
    return SecondsUntil(PhasesOf(*eventUserData).RewardingFrom(), EVENT_ACTIVATING);
}

int64_t EventLDBInstance::GetRemainSecondsToClose() const
{
    return SecondsUntil(eventUserData->EventEndTimestamp, EVENT_REWARDING);
}

void EventLDBInstance::EventChangeState()
{
    if (GetEventStatus() == EVENT_REWARDING)
        manager.SendRewardEmail(false);
    ViewManager::SendEvent("GameplayMainUI", "REFRESH_UI");
}

void EventLDBInstance::AddScoreToCache(int64_t score)
{
    if (score > 0)
        eventUserData->ScoreCached += score;
}

void EventLDBInstance::AddScoreToMain(int64_t score)
{
    if (score <= 0)
        return;
    eventUserData->Score += score;
    // The two totals rise together but are kept apart, so that milestones can start over without
    // touching the ranking.
    eventUserData->MilestoneScore += score;
}

void EventLDBInstance::AddScoreCacheToMain()
{
    // The exchange empties the cache as it is read, so a second call adds nothing.
    if (eventUserData->ScoreCached > 0)
        AddScoreToMain(std::exchange(eventUserData->ScoreCached, 0));
}

std::string EventLDBInstance::GetLDBData(bool isFromCache)
{
    const int64_t now = TimeController::GetTimestampFromRealTime();
    const int32_t delay = manager.LiveTables().Int("EventDelayRefreshTotalSecs");
    // With a delay of 60 and a last refresh at 1000, opponents move again from 1061 on.
    if (!isFromCache && now - delay > eventUserData->LastAddScoreTimestamp) {
        manager.ReCalculateScore(*eventUserData);
        eventUserData->LastAddScoreTimestamp = now;
    }
    return Standings::ToJsonText(*eventUserData, manager);
}

} // namespace ct
