#pragma once

#include "data/enums/events.h"
#include "engine/scene/component.h"

namespace ct {

class EventLDBBeginnerInstance {
public:
    EVENT_STATUS GetEventStatus(bool /*isSkipCheckLastStatus*/) const { return EVENT_STATUS::UNKNOWN; } // PENDING
    bool IsLive() const { return false; } // PENDING
    bool IsMilestoneCompleted(int32_t) const { return false; } // PENDING
    std::string GetEventID() const { return {}; } // PENDING
    int64_t GetEventStartTimestamp() const { return 0; } // PENDING
    void PurchaseBattlePassSuccess() { } // PENDING
    std::string GetEventName() const { return {}; } // PENDING
    int64_t GetRemainSecondsToClose() const { return -1; } // PENDING
    bool HasRewardsToClaim() const { return false; } // PENDING
};

/// Runs the leaderboard event for beginners.
class EventLDBBeginnerManager : public Component, public SingleInstance<EventLDBBeginnerManager> {
public:
    static void AddQuestToLiveEvent(EVENT_LDB_BEGINNER_QUEST_CODE, int32_t /*count*/) { } // PENDING
    static EventLDBBeginnerInstance* LiveEvent() { return nullptr; } // PENDING
    static bool IsEventAlreadyExpired(std::string_view) { return false; } // PENDING
    static bool IsEventBeginnerAlreadyStarted() { return false; } // PENDING
    static int64_t GetLastTimestampEventExpire() { return -1; } // PENDING
    static bool HasEventLive() { return false; } // PENDING
    static void CheckAndSendRankingRewards(bool /*isForce*/) { } // PENDING
    static EVENT_STATUS GetEventStatusFromEventName(std::string_view)
    {
        return EVENT_STATUS::EVENT_NOT_START;
    } // PENDING
};

} // namespace ct
