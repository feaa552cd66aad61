#pragma once

#include "data/beginner_event_records.h"
#include "data/enums/events.h"
#include "engine/base/object.h"

#include <memory>

namespace ct {

struct EventBeginnerConfigLibData;

/// One beginner pass: a ladder of milestones, each with a free reward and one for owners of the pass. It wraps the
/// saved record, and without one it answers that nothing is running. Milestones count from 1.
class EventBeginnerInstance : public Object {
public:
    explicit EventBeginnerInstance(std::shared_ptr<EventBeginnerDataV2> record = nullptr);

    EventBeginnerDataV2* GetEventData() const { return currentEventData.get(); }
    std::string GetEventID() const { return currentEventData ? currentEventData->EventID : ""; }
    int64_t GetEventStartTimestamp() const
    {
        return currentEventData ? currentEventData->EventStartTimestamp.Get() : 0;
    }
    /// The key of its title.
    std::string GetEventName() const;
    bool IsLive() const { return currentEventData && !currentEventData->IsExpired; }
    bool IsAlreadyPurchasedEventPass() const
    {
        return currentEventData && currentEventData->IsAlreadyPurchasedEventPass;
    }

    int32_t GetDoingMilestoneID() const { return currentEventData ? currentEventData->DoingMilestoneID.Get() : 0; }
    /// Null once every milestone is reached.
    EventBeginnerMilestoneDataV2* GetDoingMilestoneData() const
    {
        return GetMilestoneDataFromID(GetDoingMilestoneID());
    }
    /// Null for an id outside the record's list.
    EventBeginnerMilestoneDataV2* GetMilestoneDataFromID(int32_t milestoneID) const;
    bool IsDoingDoneAllQuest() const;
    /// May be negative once it is over; -1 without a record.
    int64_t GetRemainSeconds() const;

    bool CanClaimRewards(int32_t milestoneID, bool isFree) const;
    /// Reached, paid reward not yet taken, whether or not the pass is owned.
    bool IsCompleteQuestPaid(int32_t milestoneID) const;
    bool IsMilestoneAlreadyClaimed(int32_t milestoneID, bool isFree) const;
    bool IsMilestoneCompleted(int32_t milestoneID) const;
    bool HasRewardsToClaim() const;
    bool IsAlreadyClaimedAllRewards() const;

    /// Only the milestone being worked on counts, and what it gets beyond its target is not carried on.
    void AddQuest(EVENT_BEGINNER_QUEST_CODE questCode, int32_t count);
    void AddQuest(std::string_view questCode, int32_t count);
    void CheckAndIncreateDoingMilestone();
    /// Only marks it: the caller grants.
    void ClaimItems(int32_t milestoneID, bool isFree);
    void PurchaseBattlePassSuccess();

    EVENT_STATUS GetEventStatus() const;
    bool CanFinishEvent() const;
    /// A pass finished late is recorded as finished at its scheduled end.
    void ProcessEventFinished();

    /// The status of any record, by the same ladder.
    static EVENT_STATUS StatusOf(const EventBeginnerDataV2& record);

private:
    /// Null for an id that the live table lacks.
    static const EventBeginnerConfigLibData* RowOf(int32_t milestoneID);
    bool PassesClaimGates(int32_t milestoneID) const;

    std::shared_ptr<EventBeginnerDataV2> currentEventData;
};

} // namespace ct
