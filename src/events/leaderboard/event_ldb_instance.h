#pragma once

#include "data/leaderboard_records.h"
#include "events/event_phases.h"
#include "events/leaderboard/event_ldb_input_data.h"

namespace ct {

class EventLDBManager;

EventPhases PhasesOf(const EventLDBRun& run);

/// A running leaderboard event of either family: its phases, score and milestones, over one saved record.
/// It ends when the event is detached, so a screen holds it by Ref.
class EventLDBInstance : public Object {
public:
    EventLDBInstance(EventLDBManager& manager, std::shared_ptr<EventLDBRun> record, const EventLDBInputData& input);

    EventLDBManager& Manager() const { return manager; }
    EventLDBRun& GetEventUserData() const { return *eventUserData; }
    const EventLDBInputData& GetEventInputData() const { return eventInputData; }
    const std::string& GetEventID() const { return eventUserData->EventID; }
    const std::string& GetEventName() const { return eventUserData->EventName; }
    int64_t GetEventStartTimestamp() const { return eventUserData->EventStartTimestamp; }
    std::string GetLocalizedEventName() const;

    /// Never goes back, even when the clock does: each query notes the furthest status in the record.
    EVENT_STATUS GetEventStatus(bool isSkipCheckLastStatus = false) const;
    EVENT_STATUS ProcessGetEventStatusByTime() const;
    bool IsLive() const;
    bool CanShowEventBanner() const { return IsLive(); }
    bool IsEventExpired() const { return GetEventStatus() == EVENT_STATUS::EVENT_EXPIRED; }
    /// Each is -1 outside the phase that it counts down.
    int64_t GetRemainSecondsToStartingTime() const;
    int64_t GetRemainSecondsToRewardingTime() const;
    int64_t GetRemainSecondsToClose() const;
    /// For whoever shows a countdown, when it runs out.
    virtual void EventChangeState();

    void AddScoreToCache(int64_t score);
    void AddScoreToMain(int64_t score);
    void AddScoreCacheToMain();
    bool IsUserAlreadyJoinEvent() const { return eventUserData->Score > 0 || eventUserData->ScoreCached > 0; }
    virtual bool IsAlreadyCreatedBot() const = 0;
    /// The standings as JSON, for MainGameEventLDB::ParseMemberItemLDB.
    std::string GetLDBData(bool isFromCache);

    // Milestones count from 1, and their thresholds add up.
    int64_t GetMilestoneScore() const { return eventUserData->MilestoneScore; }
    int64_t GetTotalRequiredMilestoneScore(int32_t currentID) const;
    int64_t GetRemainScoreToFullMilestoneID(int32_t currentID) const;
    /// The last one, with `maxMilestone` set, once all are reached.
    int32_t GetDoingMilestoneID(bool& maxMilestone) const;
    bool IsScoreFullMilestone() const;
    bool IsMilestoneClaimable(int32_t milestoneID, bool isFree) const;
    bool IsMileStoneClaimableSkipCheckPass(int32_t milestoneID, bool isFree) const;
    bool IsMilestoneAlreadyClaimed(int32_t milestoneID, bool isFree) const;
    bool IsMilestoneCompleted(int32_t milestoneID) const;
    bool HasRewardsToClaim() const;
    /// Null for an id that has none.
    EventLDBMilestoneData* MilestoneEntry(int32_t milestoneID) const;
    /// Only marks it: the caller grants.
    void ClaimItems(int32_t milestoneID, bool isFree);
    /// In diamonds, for the score that is still missing.
    int64_t PriceOfMilestone(int32_t milestoneID) const;

    bool IsAlreadyPurchasedEventPass() const { return eventUserData->IsAlreadyPurchasedEventPass; }
    void PurchaseBattlePassSuccess() { eventUserData->IsAlreadyPurchasedEventPass = true; }

    void RestoreMilestoneRewards();
    /// Starts the next ladder for the city that the player is in. The ranking's score stays.
    void ResetNextMilestoneRewards();
    int32_t GetRemainMilestoneResetTimes() const;
    virtual const std::vector<EventLDBMilestoneSet>& MilestoneConfigList() const
    {
        return eventInputData.MilestoneConfigList;
    }

private:
    int64_t SecondsUntil(int64_t time, EVENT_STATUS during) const;
    RowSpan<EventMilestoneRow> Milestones() const;
    void OverrideMilestoneConfig(int32_t milestoneSetIndex) const;
    void SetNewMilestoneRewards(int32_t milestoneSetIndex);

    EventLDBManager& manager;
    std::shared_ptr<EventLDBRun> eventUserData;
    const EventLDBInputData& eventInputData;
};

} // namespace ct
