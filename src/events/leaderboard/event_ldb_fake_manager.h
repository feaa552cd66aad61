#pragma once

#include "data/enums/events.h"
#include "engine/scene/component.h"

namespace ct {

struct EventLDBDataDetail;

class EventLDBFakeInstance {
public:
    std::shared_ptr<EventLDBDataDetail> eventUserData;

    EVENT_STATUS GetEventStatus(bool /*isSkipCheckLastStatus*/) const { return EVENT_STATUS::UNKNOWN; } // PENDING
    std::string GetEventID() const { return {}; } // PENDING
    int64_t GetEventStartTimestamp() const { return 0; } // PENDING
    void PurchaseBattlePassSuccess() { } // PENDING
    std::string GetEventName() const { return {}; } // PENDING
    void AddScoreToCache(int64_t /*score*/) { } // PENDING
};

class EventLDBFakeManager : public Component, public SingleInstance<EventLDBFakeManager> {
public:
    void ProcessBeforeStartScence() { } // PENDING
    static EventLDBFakeInstance* LiveEvent() { return nullptr; } // PENDING
    static bool HasEventLive() { return false; } // PENDING
    static void CheckAndSendRankingRewards(bool /*isForce*/) { } // PENDING
    static bool IsInSceneEventLDBFake() { return false; } // PENDING
    static EVENT_STATUS GetEventStatusFromEventName(std::string_view)
    {
        return EVENT_STATUS::EVENT_NOT_START;
    } // PENDING
};

} // namespace ct
