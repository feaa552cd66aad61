/*
 * Brings a chosen leaderboard event to its start, and opens the event map. RotateTo ends the saved
 * runs by shifting their times into the past, lets both managers handle the expiry and asks for a
 * new event until the name fits. BeginEvent then sets the phase, saves and relaunches.
 */
#include "core/main_game.h"
#include "core/utils/main_game_utils.h"
#include "engine/base/strings.h"
#include "events/leaderboard/event_ldb_beginner_manager.h"
#include "events/leaderboard/event_ldb_fake_manager.h"
#include "framework/views/view_manager.h"
#include "playtest/playthrough.h"
#include "playtest/stages.h"
#include "playtest/tutorial_pass.h"

namespace ct {
namespace {

constexpr int64_t kLongerThanAnyEvent = 30 * 86'400;

// Both ends move by the same amount, so the run keeps its length.
void MoveBack(EventLDBRun& run, int64_t seconds)
{
    run.EventStartTimestamp -= seconds;
    run.EventEndTimestamp -= seconds;
}

void EndAllEvents()
{
    for (const auto& [id, run] : SavedBeginnerEvents::Runs())
        MoveBack(*run, kLongerThanAnyEvent);
    for (const auto& [id, run] : SavedSeasonalEvents::Runs())
        MoveBack(*run, kLongerThanAnyEvent);
    EventLDBBeginnerManager::Instance->CheckAndProcessWhenEventExpired();
    EventLDBFakeManager::Instance->CheckAndProcessWhenEventExpired();
}

EventLDBRun& RotateTo(std::string_view name)
{
    EventLDBManager& beginner = *EventLDBBeginnerManager::Instance;
    // A name that the beginner family does not know is looked for in the seasonal one.
    EventLDBManager& family = beginner.GetEventInputData(name) ? beginner : *EventLDBFakeManager::Instance;
    // One turn for each event in the family's list; a turn that generates no event is used up too.
    for (size_t turn = 0; turn < family.InputDataList.size(); ++turn) {
        EndAllEvents();
        if (EventLDBRun* run = family.CheckAndGenerateNewEvent(); run && run->EventName == name)
            return *run;
    }
    throw PlaytestFailure("the rotation does not come to that event");
}

/// `stage event-map`, while a seasonal event is active.
void GoToEventMap(Playthrough& game, std::string_view = {})
{
    MainGame::SwitchWorldMap(WorldMapType::EventLDBFake);
    if (!game.WaitUntil([] {
            return ViewManager::FindViewByName("MainEventMap") && !ViewManager::FindViewByName("WaitingScreen");
        }))
        throw PlaytestFailure("the event map does not open");
}

/// `stage event Xmas24 [soon]`, or Beginner: that event has just turned active, or has just been announced.
/// It follows `stage open`.
void BeginEvent(Playthrough& game, std::string_view nameAndPhase)
{
    const std::vector<std::string_view> words = Words(nameAndPhase);
    EventLDBRun& run = RotateTo(words.at(0));
    // Moving the run back by its announced time makes it active now: with 600 seconds of notice, a
    // start at 1000 becomes 400. A lone name is also the last word, so the phase is active by
    // default.
    if (words.back() != "soon")
        MoveBack(run, run.EventComingSoonTotalSecs);
    SkipEventLessons();
    MainGame::Utils().SaveGame(true);
    game.Relaunch();
    Stages::Set(game, "quiet");
}

} // namespace

STAGE("event", BeginEvent)
STAGE("event-map", GoToEventMap)

} // namespace ct
