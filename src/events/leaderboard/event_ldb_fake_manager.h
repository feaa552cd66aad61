#pragma once

#include "data/user_data.h"
#include "events/leaderboard/event_ldb_manager.h"

namespace ct {

/// A seasonal event, scored by the currency that its own restaurant earns.
class EventLDBFakeInstance final : public EventLDBInstance {
public:
    using EventLDBInstance::EventLDBInstance;

    UserResource& Restaurant() const;
    bool IsAlreadyCreatedBot() const override;
    const std::vector<EventLDBMilestoneSet>& MilestoneConfigList() const override;
    void EventChangeState() override;

    void CheckStartScenceOverrideConfigs() const;
    /// Founds the event's restaurant on the first visit.
    void CheckInitDefaultResource();
    /// Once the event's play is over, also if that happened while the game slept.
    void LeaveMapIfOver();

private:
    Ref<Object> askedToLeave; // the display that has been told already
};

struct SavedSeasonalEvents {
    static std::string& CurrentEventID() { return UserData::EventLDBDataMain().CurrentEventID; }
    static auto& Runs() { return UserData::EventLDBDataMain().EventLDBDataDetailDict; }
};

class EventLDBFakeManager final
    : public EventLDBFamily<EventLDBFakeManager, EventLDBFakeInstance, SavedSeasonalEvents> {
public:
    /// The event whose season it is, or the empty text.
    static std::string GetEventNameInSeasonal();
    static bool IsInSceneEventLDBFake();
    /// While the event map loads.
    void ProcessBeforeStartScence();
    /// Not under the player's feet: on the event map, play would then go into the city's record.
    bool CheckAndProcessWhenEventExpired() override;

    const AnalyticsLogTracking::LeaderboardTracking& Tracking() const override;

private:
    void OnUpdate() override;
    EventLDBTables TablesIn(const TableFolders* own) const override;
    std::string ChooseEventName() const override;
    void OnEventCreated() override;
    void ProcessReCalculateScore(EventLDBRun& run, const ScoreParams& curve, float secondsActive) const override;
};

} // namespace ct
