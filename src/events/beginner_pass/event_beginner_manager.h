#pragma once

#include "data/enums/events.h"
#include "engine/scene/component.h"
#include "events/table_folders.h"

#include <string>
#include <vector>

namespace ct {

class EventBeginnerInstance {
public:
    void AddQuest(EVENT_BEGINNER_QUEST_CODE, int32_t /*count*/) { } // PENDING
    bool IsLive() const { return false; } // PENDING
    bool IsMilestoneCompleted(int32_t) const { return false; } // PENDING
    std::string GetEventID() const { return {}; } // PENDING
    int64_t GetEventStartTimestamp() const { return 0; } // PENDING
    void PurchaseBattlePassSuccess() { } // PENDING
    int64_t GetRemainSeconds() const { return -1; } // PENDING
    bool HasRewardsToClaim() const { return false; } // PENDING
};

struct EventBeginnerInputData {
    std::string EventName;
    std::string PrefabBanner; ///< The template of its banner on the display.
    TableFolders ConfigList;
};

/// Runs the beginner passes.
class EventBeginnerManager : public Component, public SingleInstance<EventBeginnerManager> {
public:
    static std::vector<std::string> GetEventIDListContainsResource(std::string_view) { return {}; } // PENDING
    const EventBeginnerInputData* GetEventInputDataFromEventName(std::string_view) const { return nullptr; } // PENDING
    static EventBeginnerInstance* LiveEvent() { return nullptr; } // PENDING
    static bool IsEventAlreadyExpired(std::string_view) { return false; } // PENDING
    static bool IsEventBeginnerAlreadyStarted() { return false; } // PENDING
    static int64_t GetLastTimestampEventExpire() { return -1; } // PENDING
    static bool HasEventLive() { return false; } // PENDING
    /// True when it has just ended the live pass, because its time is over.
    static bool CheckAndProcessWhenEventFinished() { return false; } // PENDING
    /// Whether the tutorial may point its banner out.
    static bool CanTutorialFocus() { return false; } // PENDING
    /// The live pass's, or null.
    const EventBeginnerInputData* GetEventInputData() const { return nullptr; } // PENDING
    static EVENT_STATUS GetEventStatusFromEventID(std::string_view) { return EVENT_STATUS::EVENT_NOT_START; } // PENDING
};

} // namespace ct
