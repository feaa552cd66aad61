/*
 * Gives the leaderboard events their turn. A gate first checks the tutorial, the beginner quest
 * and whether an event is still live; after it, the latest expiry of each side decides which
 * manager is asked to generate, with a fresh season put ahead of the usual alternation.
 */
#include "events/event_manager.h"

#include "core/main_game.h"
#include "engine/templates/component_type.h"
#include "events/beginner_pass/event_beginner_manager.h"
#include "events/leaderboard/event_ldb_beginner_manager.h"
#include "events/leaderboard/event_ldb_fake_manager.h"
#include "progression/quests/main_game_progression_quest.h"
#include "progression/tutorial/tutorial_manager.h"

namespace ct {

REGISTER_COMPONENT(EventManager, Component)

namespace {

bool MayStartEvent()
{
    // An event that has ended under the player keeps its place until they have left its map.
    return MainGame::Tutorial().IsCompleteMainTutorial() && MainGame::ProgressionQuest().IsFinishQuestForEventBeginner()
        && !EventBeginnerManager::HasEventLive() && !EventLDBFakeManager::HasEventLive()
        && !EventLDBBeginnerManager::HasEventLive() && !EventLDBFakeManager::IsInSceneEventLDBFake();
}

bool IsNewSeason()
{
    const std::string season = EventLDBFakeManager::GetEventNameInSeasonal();
    const EventLDBRun* last = EventLDBFakeManager::Instance->GetLastEventData();
    return !season.empty() && (!last || last->EventName != season);
}

} // namespace

bool EventManager::CheckAndGenerateNewEventLDB_VarianA()
{
    if (!MayStartEvent())
        return false;
    EventLDBManager& beginner = *EventLDBBeginnerManager::Instance;
    EventLDBManager& seasonal = *EventLDBFakeManager::Instance;
    // The floor of 0 lets the test below read 0 as no beginner event having ended yet.
    const int64_t beginnerEnd
        = std::max({int64_t{0}, EventBeginnerManager::GetLastTimestampEventExpire(), beginner.LastExpiry()});
    const bool seasonalWasLast = seasonal.LastExpiry() > beginnerEnd;

    if (!seasonalWasLast && beginnerEnd == 0)
        return beginner.CheckAndGenerateNewEvent();
    if (IsNewSeason() && seasonal.CheckAndGenerateNewEvent())
        return true;
    // The sides alternate: a beginner end of 100 and a seasonal end of 200 give the turn to the
    // beginner family, while equal ends give it to the seasonal one.
    return (seasonalWasLast ? beginner : seasonal).CheckAndGenerateNewEvent();
}

} // namespace ct
