#pragma once

#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"
#include "events/event_phases.h"

namespace ct {

struct DynamicEventsData {
    std::string EventID;
    std::string EventType;
    int32_t FromVersion = 0;
    int32_t ToVersion = 0;
    EventPhases Phases;

    EVENT_STATUS GetEventStatus(int64_t timeStamp) const { return Phases.StatusAt(timeStamp); }
};

/// The payload that lists the events, kept in the preferences.
class DynamicEventsCacheInfo {
public:
    std::string DynamicEventsInfo() const;
    /// Only the first payload is kept: an empty or a different one is refused.
    bool CheckAndCache(std::string_view eventInfo);
};

/// A schedule of events that a server could deliver. None does yet.
class DynamicEventsController : public Component, public SingleInstance<DynamicEventsController> {
public:
    using Events = OrderedMap<std::string, DynamicEventsData>;

    DynamicEventsCacheInfo CacheInfo;

    void CallbackGetEventsInfo(bool isSuccess, std::string_view infoString);
    std::optional<DynamicEventsData> GetEventData(std::string_view eventID);
    /// Those that are switched on and meant for this version, in their order.
    Events Pri_GetValidEvents(bool isForce);
    bool CanGetEventInfoFromServer() const { return canGetEventInfoFromServer; }

private:
    void OnCreated() override { BecomeInstance(); }
    void OnStart() override;

    std::optional<Events> cachedEventDataDictionary;
    bool canGetEventInfoFromServer = false;
};

} // namespace ct
