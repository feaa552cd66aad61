#pragma once

#include "engine/scene/component.h"

namespace ct {

/// Starts the leaderboard events in turn, one at a time. It stands after the three families' managers in its
/// controller group, so that a running event has been restored before it looks.
class EventManager : public Component, public SingleInstance<EventManager> {
public:
    /// True when a new event has begun.
    static bool CheckAndGenerateNewEventLDB() { return Instance && CheckAndGenerateNewEventLDB_VarianA(); }

private:
    void OnCreated() override { BecomeInstance(); }
    void OnStart() override { CheckAndGenerateNewEventLDB(); }
    static bool CheckAndGenerateNewEventLDB_VarianA();
};

} // namespace ct
