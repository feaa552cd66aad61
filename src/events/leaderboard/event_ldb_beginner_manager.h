#pragma once

#include "data/enums/events.h"
#include "engine/scene/component.h"

namespace ct {

class EventLDBBeginnerInstance {
public:
    EVENT_STATUS GetEventStatus(bool /*isSkipCheckLastStatus*/) const { return EVENT_STATUS::UNKNOWN; } // PENDING
    bool HasRewardsToClaim() const { return false; } // PENDING
};

/// Runs the leaderboard event for beginners.
class EventLDBBeginnerManager : public Component, public SingleInstance<EventLDBBeginnerManager> {
public:
    static void AddQuestToLiveEvent(EVENT_LDB_BEGINNER_QUEST_CODE, int32_t /*count*/) { } // PENDING
    static EventLDBBeginnerInstance* LiveEvent() { return nullptr; } // PENDING
    static bool HasEventLive() { return false; } // PENDING
    static EVENT_STATUS GetEventStatusFromEventName(std::string_view)
    {
        return EVENT_STATUS::EVENT_NOT_START;
    } // PENDING
};

} // namespace ct
