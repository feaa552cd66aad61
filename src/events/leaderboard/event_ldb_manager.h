#pragma once

#include "engine/json/json.h"
#include "engine/scene/component.h"
#include "events/leaderboard/event_ldb_instance.h"

namespace ct {

namespace AnalyticsLogTracking {
struct LeaderboardTracking;
}

/// Runs one family of leaderboard events: restores, creates and detaches them, moves the opponents and mails the
/// prizes. The two families differ only in what they override.
class EventLDBManager : public Component {
public:
    std::vector<std::string> OrderEventNameList;
    std::vector<EventLDBInputData> InputDataList;
    FIELDS(OrderEventNameList, InputDataList)

    /// Empty once it has been detached, which is some time after it has ended.
    Ref<EventLDBInstance> Running() const { return liveEvent.get(); }
    bool CanTutorialFocus() const;
    EventLDBTables LiveTables() const { return TablesIn(nullptr); }
    /// The event's own sheets, which are the live ones only while it is the latest.
    EventLDBTables OwnTables(std::string_view eventName) const;
    const EventLDBInputData* GetEventInputData(std::string_view eventName) const;
    virtual const AnalyticsLogTracking::LeaderboardTracking& Tracking() const = 0;

    // The family's history.
    bool CheckHasEventData() const { return !Runs().empty(); }
    /// The one that ends last, or null.
    const EventLDBRun* GetLastEventData() const;
    /// The latest end of a run that was seen to expire, or -1.
    int64_t LastExpiry() const;
    const EventLDBRun* GetEventUserDataFromEventName(std::string_view eventName) const;
    /// As last noted, whatever the clock says.
    static EVENT_STATUS GetEventStatusFromEventData(const EventLDBRun* run);

    /// Null when one is running already.
    EventLDBRun* CheckAndGenerateNewEvent();
    /// True when it detached the event.
    virtual bool CheckAndProcessWhenEventExpired();

    void DrawOpponents(EventLDBRun& run) const;
    /// Brings the opponents' scores up to now. They never fall.
    void ReCalculateScore(EventLDBRun& run) const;
    std::string GetFakeUser(std::string_view userName) const { return fakeUserDict[userName].AsText("No Name"); }
    /// One mail for each run that has reached its rewarding phase with a score.
    void SendRewardEmail(bool isForce);

protected:
    /// The curve that the opponents follow.
    struct ScoreParams {
        float Minimum = 0;
        float A = 0;
        float B = 0;
    };

    void OnStart() override;
    /// The name after that one in the rotation, or the empty text if it is not in it.
    std::string NameAfter(std::string_view eventName) const;

private:
    using Run = std::shared_ptr<EventLDBRun>;

    virtual std::string& CurrentEventID() const = 0;
    /// Oldest first.
    virtual std::vector<Run> Runs() const = 0;
    virtual Run AddRun(const std::string& eventID) const = 0;
    virtual std::unique_ptr<EventLDBInstance> MakeInstance(Run run, const EventLDBInputData& input) = 0;
    virtual EventLDBTables TablesIn(const TableFolders* own) const = 0;
    virtual std::string ChooseEventName() const = 0;
    virtual void OnEventCreated() = 0;
    virtual void ProcessReCalculateScore(EventLDBRun& run, const ScoreParams& curve, float secondsActive) const = 0;

    Run FindRun(std::string_view eventID) const;
    void CheckAndRestoreLiveEvent();
    void SetUp(const EventLDBInputData& input);
    void ProcessReplaceConfigs(std::string_view eventName) const;
    void AddSpriteListMainEvent(std::string_view eventName) const;
    /// The opponents' names, from a JSON object.
    void LoadFakeUser(const std::string& asset);
    /// The icons that every event brings, running or not.
    void ApplyIconResourceAddIn() const;
    void Attach(Run run, const EventLDBInputData& input);
    std::string GenerateEventID(std::string_view eventName) const;
    Run ProcessGenerateNewEventData(std::string_view eventName) const;
    ScoreParams GetScoreParams(std::string_view eventName) const;
    void MailPrize(const EventLDBRun& run, int32_t rank) const;

    std::unique_ptr<EventLDBInstance> liveEvent;
    Json fakeUserDict;
};

/// What the rest of the game asks of a family, with or without its manager. `Saved` names its part of the document.
template <class Self, class Event, class Saved>
class EventLDBFamily : public EventLDBManager, public SingleInstance<Self> {
public:
    using SingleInstance<Self>::Instance;

    static Ref<Event> LiveEvent() { return Instance ? static_cast<Event*>(Instance->Running().Get()) : nullptr; }
    static bool HasEventLive() { return LiveEvent() && LiveEvent()->IsLive(); }
    static int64_t GetLastTimestampEventExpire() { return Instance ? Instance->LastExpiry() : -1; }
    static EVENT_STATUS GetEventStatusFromEventName(std::string_view eventName)
    {
        return GetEventStatusFromEventData(Instance ? Instance->GetEventUserDataFromEventName(eventName) : nullptr);
    }
    static void CheckAndSendRankingRewards(bool isForce)
    {
        if (Instance)
            Instance->SendRewardEmail(isForce);
    }

private:
    void OnCreated() final { this->BecomeInstance(); }
    std::string& CurrentEventID() const final { return Saved::CurrentEventID(); }

    std::vector<std::shared_ptr<EventLDBRun>> Runs() const final
    {
        std::vector<std::shared_ptr<EventLDBRun>> runs;
        for (const auto& [id, run] : Saved::Runs())
            runs.push_back(run);
        return runs;
    }

    std::shared_ptr<EventLDBRun> AddRun(const std::string& eventID) const final
    {
        Saved::Runs().GetOrAdd(eventID);
        return Saved::Runs().Get(eventID);
    }

    std::unique_ptr<EventLDBInstance> MakeInstance(
        std::shared_ptr<EventLDBRun> run, const EventLDBInputData& input) final
    {
        return std::make_unique<Event>(*this, std::move(run), input);
    }
};

} // namespace ct
