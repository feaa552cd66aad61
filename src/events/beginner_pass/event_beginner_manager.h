#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "events/beginner_pass/event_beginner_instance.h"
#include "events/table_folders.h"

#include <string>
#include <vector>

namespace ct {

/// What one beginner pass brings with it. The manager's template lists these.
struct EventBeginnerInputData {
    /// Also the id of its saved record.
    std::string EventName;
    /// Templates of its banner, its screen's content and its pass's explanation.
    std::string PrefabBanner;
    std::string PrefabMainUI;
    std::string PrefabPassInfo;
    /// Laid over the live tables while it runs. The second list is for the players of the three-day trial.
    TableFolders ConfigList;
    TableFolders ConfigList3Days;
    /// An asset: pictures for the resources that it gives.
    std::string IconResourceEventBeginner;
    FIELDS(
        EventName, PrefabBanner, PrefabMainUI, PrefabPassInfo, ConfigList, ConfigList3Days, IconResourceEventBeginner)
};

/// Runs the beginner passes. It never begins one by itself: passes that a save brings along, also in the forms of
/// older versions, are restored, played to their end and finished.
class EventBeginnerManager : public Component, public SingleInstance<EventBeginnerManager> {
public:
    std::vector<EventBeginnerInputData> EventBeginnerInputDataList;
    FIELDS(EventBeginnerInputDataList)

    /// The remote list of passes, in the order in which they are to run.
    struct RemoteData {
        std::vector<std::string> EventList;
        FIELDS(EventList)
    };

    /// After the first start it always exists, perhaps without a record.
    static Ref<EventBeginnerInstance> LiveEvent();
    static bool HasEventLive();
    static bool CanTutorialFocus();
    static bool IsEventAlreadyActivated(std::string_view eventID);
    static bool IsEventAlreadyExpired(std::string_view eventID);
    static bool CheckHasEventData();
    static bool IsEventBeginnerAlreadyStarted() { return CheckHasEventData(); }
    static bool CheckHasEventDataFromEventEventID(std::string_view eventID);
    static EventBeginnerDataV2* GetEventUserDataFromEventID(std::string_view eventID);
    /// The latest end of a finished pass, or -1.
    static int64_t GetLastTimestampEventExpire();
    static EVENT_STATUS GetEventStatusFromEventID(std::string_view eventID);
    static EVENT_STATUS GetEventStatusFromEventData(const EventBeginnerDataV2* record);
    /// The passes whose own milestones give that resource.
    static std::vector<std::string> GetEventIDListContainsResource(std::string_view resourceName);
    /// True when it finished the running pass.
    static bool CheckAndProcessWhenEventFinished();
    static bool IsEventInJson(std::string_view eventID);
    /// The remote list of passes for this player's group, which it remembers.
    static std::string GetABTestEventBeginner(bool showDebug = false);
    /// Begins the next pass of the remote list when one is due; null otherwise. Nothing in the game calls it.
    static EventBeginnerDataV2* CheckAndGenerateNewEvent();

    /// The entry of the running pass, or null.
    const EventBeginnerInputData* GetEventInputData() const;
    const EventBeginnerInputData* GetEventInputDataFromEventName(std::string_view eventName) const;
    TableFolders GetEventInputDataConfigListFromEventName(std::string_view eventName) const;
    bool HasConfigsToReplace(std::string_view eventID) const { return GetEventInputDataFromEventName(eventID); }
    void ProcessReplaceConfigs(std::string_view eventID) const;
    EventBeginnerDataV2& ProcessGenerateNewEventData(std::string_view eventID) const;
    void AddInIconResource() const;
    void CheckAndMoveEventBeginnerOldDataToV2() const;
    void CheckAndRestoreLiveEvent(bool isRestart) const;

    /// For screens that redraw when a counter or a claim changes; each ends with its owner.
    void AddNotifyCallback(Object* owner, std::function<void()> callback);
    void RemoveNotifyCallback(const Object* owner) { notifyCallbackAction.Disconnect(owner); }
    /// For screens that close or hide when the pass is over.
    void AddEventFinishCallback(Object* owner, std::function<void()> callback);
    void RemoveEventFinishCallback(const Object* owner) { finishCallbackAction.Disconnect(owner); }
    void UpdateAllNotify() const { notifyCallbackAction.Emit(); }
    void UpdateAllFinishCallback() const { finishCallbackAction.Emit(); }

private:
    void OnCreated() override { BecomeInstance(); }
    void OnStart() override;
    void OnUpdate() override;
    void StartTimeCounter();

    Signal<> notifyCallbackAction;
    Signal<> finishCallbackAction;
    /// When the running pass is due to finish, in the game clock's seconds; 0 while none is counted.
    int64_t timeCounterEnd = 0;
};

} // namespace ct
