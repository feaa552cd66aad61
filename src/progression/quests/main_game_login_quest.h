#pragma once

#include "engine/base/object.h"
#include "progression/quests/quest_day.h"

namespace ct {

/// The login calendar. A day opens on the morning after the one before it was collected, which the login tab does.
class MainGameLoginQuest : public Object {
public:
    static constexpr int64_t AdditionalSecondsToNewMilestone = QuestDay::kStartSecond;

    /// Opens a day if it can, and comes back for the next: every second while one is due but held up.
    void Initiation();
    void CoolDownNewDayCallback() { Initiation(); }
    void CheckNewDayLogin();
    bool IsCanNextDay() const;
    /// Not during the tutorial, nor over a popup.
    bool CanTriggerLogin7Days() const;
    int64_t GetRemainSecondsToNextQuestDay() const;

    bool IsFinalDay() const;
    bool CheckHaveCollectDayReward() const;
    bool CheckHaveWatchAdsToday() const;
    bool IsExpired() const { return isExpired; }

private:
    bool isExpired = false;
};

} // namespace ct
