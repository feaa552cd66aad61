#pragma once

#include "data/user_data.h"
#include "events/leaderboard/event_ldb_manager.h"

namespace ct {

/// Scored by a looping chain of small quests, which ordinary play feeds in every phase.
class EventLDBBeginnerInstance final : public EventLDBInstance {
public:
    using EventLDBInstance::EventLDBInstance;

    EventLDBBeginnerQuestData& GetDoingQuestData() const;
    /// Completes one quest at most; what is left over is not carried on.
    void AddQuest(std::string_view questCode, int32_t count);
    void AddQuestFull();
    void BeginQuest(const EventLDBBeginnerQuestConfigLibData* quest);

    bool IsAlreadyCreatedBot() const override;
    void CheckAndGenerateBot();
};

struct SavedBeginnerEvents {
    static std::string& CurrentEventID() { return UserData::EventLDBBeginnerDataMain().CurrentEventID; }
    static auto& Runs() { return UserData::EventLDBBeginnerDataMain().EventLDBBeginnerDataDetailDict; }
};

class EventLDBBeginnerManager final
    : public EventLDBFamily<EventLDBBeginnerManager, EventLDBBeginnerInstance, SavedBeginnerEvents> {
public:
    static void AddQuestToLiveEvent(EVENT_LDB_BEGINNER_QUEST_CODE questCode, int32_t count);
    static bool IsEventBeginnerAlreadyStarted() { return Instance && Instance->CheckHasEventData(); }
    /// True for any run that has an end, whatever the clock says.
    static bool IsEventAlreadyExpired(std::string_view eventID);

    const AnalyticsLogTracking::LeaderboardTracking& Tracking() const override;

private:
    EventLDBTables TablesIn(const TableFolders* own) const override;
    std::string ChooseEventName() const override;
    void OnEventCreated() override;
    void ProcessReCalculateScore(EventLDBRun& run, const ScoreParams& curve, float secondsActive) const override;
    /// What the first `count` quests of the event's chain score together.
    int64_t GetScoreFromQuestDictionary(std::string_view eventName, int32_t count) const;
};

} // namespace ct
