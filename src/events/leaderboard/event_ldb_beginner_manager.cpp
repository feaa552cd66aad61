/*
 * Runs the beginner leaderboard event, where play is counted towards one quest at a time and each
 * finished quest pays score and hands over to the next in the chain. The manager passes quest
 * codes to the live event, whose progress lives in the saved record. Opponents have no progress of
 * their own: a time curve gives them a number of quests, which the same chain turns into score.
 */
#include "events/leaderboard/event_ldb_beginner_manager.h"

#include "core/main_game.h"
#include "engine/base/numbers.h"
#include "engine/templates/component_type.h"
#include "online/analytics/analytics_log_tracking.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "progression/tutorial/tutorial_manager.h"

namespace ct {

REGISTER_COMPONENT(EventLDBBeginnerManager, EventLDBManager)

namespace {

constexpr int32_t kDefaultLoopQuestIndex = 13;
constexpr int32_t kMostQuestsOfAnOpponent = 100;

const EventLDBBeginnerQuestConfigLibData* QuestAfter(
    const EventLDBBeginnerQuestConfig& chain, int32_t index, int32_t loopIndex)
{
    // In a chain of 20 rows, index 19 leads to 20, and 20 leads back to loopIndex.
    return chain.Index_QuestIndex.Find(index < std::ssize(chain.dataArray()) ? index + 1 : loopIndex);
}

} // namespace

EventLDBBeginnerQuestData& EventLDBBeginnerInstance::GetDoingQuestData() const
{
    // The cast holds because this family's records come from the beginner dictionary, whose runs
    // carry QuestData.
    return static_cast<EventLDBBeginnerDataDetail&>(GetEventUserData()).QuestData;
}

void EventLDBBeginnerInstance::AddQuest(std::string_view questCode, int32_t count)
{
    EventLDBBeginnerQuestData& doing = GetDoingQuestData();
    // A QuestIndex of 0 or less means that no quest is being done, so the count is dropped, as it
    // is for another quest's code.
    if (doing.QuestIndex <= 0 || doing.QuestCode != questCode)
        return;
    doing.Counter += count;
    const EventLDBBeginnerQuestConfig& chain = *EventLDBBeginnerQuestConfig::Instance;
    const auto* quest = chain.Index_QuestIndex.Find(doing.QuestIndex);
    if (!quest || doing.Counter < quest->Quantity)
        return;
    // The score is paid before BeginQuest resets the record; `quest` points into the config table,
    // so the reset does not touch it.
    AddScoreToMain(quest->Score);
    BeginQuest(QuestAfter(chain, quest->QuestIndex, Manager().LiveTables().Int("LoopQuestIndex")));
}

void EventLDBBeginnerInstance::AddQuestFull()
{
    // The copied code stays independent of the record, which BeginQuest may reset during the call.
    // The quest completes if its counter plus 1000 reaches Quantity.
    AddQuest(std::string(GetDoingQuestData().QuestCode), 1000);
}

void EventLDBBeginnerInstance::BeginQuest(const EventLDBBeginnerQuestConfigLibData* quest)
{
    EventLDBBeginnerQuestData& doing = GetDoingQuestData();
    // Resetting before the null test keeps a broken chain from leaving the finished quest and its
    // counter in place.
    doing.Reset();
    if (!quest)
        return Log::Error("[AddQuest] The quest chain of {} is broken", GetEventName());
    doing.QuestIndex = quest->QuestIndex;
    doing.QuestCode = quest->QuestCode;
}

bool EventLDBBeginnerInstance::IsAlreadyCreatedBot() const
{
    // The sign-aware comparison makes a negative LDBMaxUsers count as reached; a plain one would
    // turn it into a huge unsigned number.
    return std::cmp_greater_equal(
        GetEventUserData().UserLDBDataDictionary.size(), Manager().LiveTables().Int("LDBMaxUsers"));
}

void EventLDBBeginnerInstance::CheckAndGenerateBot()
{
    if (!IsAlreadyCreatedBot())
        Manager().DrawOpponents(GetEventUserData());
}

void EventLDBBeginnerManager::AddQuestToLiveEvent(EVENT_LDB_BEGINNER_QUEST_CODE questCode, int32_t count)
{
    if (const auto event = LiveEvent())
        event->AddQuest(ToString(questCode), count);
}

bool EventLDBBeginnerManager::IsEventAlreadyExpired(std::string_view eventID)
{
    const EventLDBRun* run = SavedBeginnerEvents::Runs().Find(eventID);
    return run && run->EventEndTimestamp > 0;
}

const AnalyticsLogTracking::LeaderboardTracking& EventLDBBeginnerManager::Tracking() const
{
    return AnalyticsLogTracking::TrackingEventLDBBeginner;
}

EventLDBTables EventLDBBeginnerManager::TablesIn(const TableFolders* own) const
{
    // The tables must stand in the field order of EventLDBTables: params, milestones, rank
    // rewards, opponents.
    return EventLDBTables::Of<EventLDBBeginnerSingleParamsConfig, EventLDBBeginnerMilestoneConfig,
        EventLDBBeginnerRewardsConfig, EventLDBBeginnerUserConfig>(own);
}

std::string EventLDBBeginnerManager::ChooseEventName() const
{
    const EventLDBRun* last = GetLastEventData();
    const std::string next = last ? NameAfter(last->EventName) : "";
    // The order starts again from its front when there is no last event or no name after it.
    return next.empty() && !OrderEventNameList.empty() ? OrderEventNameList.front() : next;
}

void EventLDBBeginnerManager::OnEventCreated()
{
    const auto quests = EventLDBBeginnerQuestConfig::Instance->dataArray();
    // The new event must already be live here, because its first quest is written into its record.
    LiveEvent()->BeginQuest(quests.empty() ? nullptr : quests.front());
    MainGame::Tutorial().ResetTutorialEventLDBBeginner();
}

// An opponent is taken to have done so many quests of the player's own chain.
void EventLDBBeginnerManager::ProcessReCalculateScore(
    EventLDBRun& run, const ScoreParams& curve, float secondsActive) const
{
    const float pace = curve.A * 0.7f * std::sqrt(curve.B + secondsActive);
    for (const auto& [id, opponent] : run.UserLDBDataDictionary) {
        const float luck = platform::Current().random.Range(0.5f, 1.2f);
        // With a pace of 70, a Scale of 10 and a luck of 1, this gives 70 quests.
        const auto quests = Saturate<int32_t>(luck * (pace * static_cast<float>(opponent->Scale) / 10));
        // Luck is drawn anew on each call, so the maximum keeps a poorer draw from lowering a
        // score already shown.
        opponent->Score = std::max(opponent->Score.Get(), GetScoreFromQuestDictionary(run.EventName, quests));
    }
}

int64_t EventLDBBeginnerManager::GetScoreFromQuestDictionary(std::string_view eventName, int32_t count) const
{
    const EventLDBInputData* input = GetEventInputData(eventName);
    const auto* chain = input ? input->ConfigList.Find<EventLDBBeginnerQuestConfig>() : nullptr;
    const int32_t loopIndex = OwnTables(eventName).Int("LoopQuestIndex", kDefaultLoopQuestIndex);
    if (!chain)
        return 0;
    const auto rows = static_cast<int32_t>(std::ssize(chain->dataArray()));
    // The chain goes by its keys, and an opponent past its hundredth quest scores as at the hundredth.
    int64_t score = 0;
    // With 3 rows, a loop index of 2 and a count of 5, the keys visited are 1, 2, 3, 2, 3. A key
    // without a row scores nothing but still uses up one of the count.
    for (int32_t done = 0, key = 1; done < std::min(count, kMostQuestsOfAnOpponent); ++done) {
        if (const auto* quest = chain->Index_QuestIndex.Find(key))
            score += quest->Score;
        key = key < rows ? key + 1 : loopIndex;
    }
    return score;
}

} // namespace ct
