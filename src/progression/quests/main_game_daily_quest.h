#pragma once

#include "data/enums/progression.h"
#include "engine/base/object.h"
#include "framework/key_name.h"
#include "progression/quests/quest_day.h"

namespace ct {

struct DailyQuestConfigLibData;
struct GeneralOneQuestData;

/// The day's small tasks. Claiming one earns points, and points open the day's chests, the milestones.
/// A `quest` is a DAILY_QUEST_CODE or its name.
class MainGameDailyQuest : public Object {
public:
    static constexpr int64_t AdditionalSecondsToNewMilestone = QuestDay::kStartSecond;

    /// Starts a new day if one is due, and comes back for the next.
    void Initiation();
    void CoolDownNewDayCallback() { Initiation(); }
    void CheckAndGenerateNewQuest();
    void CheckNewDayAndResetQuest();
    bool IsCanResetDaily() const;
    int64_t GetRemainSecondsToResetQuest() const;

    void AddDailyQuestCounter(KeyName quest, int64_t count);
    GeneralOneQuestData* GetQuestData(KeyName quest) const;
    int32_t GetCounter(KeyName quest) const;
    bool IsDailyQuestClaimable(KeyName quest) const;
    bool IsDailyQuestClaimed(KeyName quest) const;
    void ClaimQuest(const DailyQuestConfigLibData& row);

    int32_t GetCurrentQuestPoints() const;
    bool IsMilestoneClaimed(int32_t milestoneID) const;
    bool IsMilestoneClaimable(int32_t milestoneID) const;
    /// Marks the chest as opened. The caller grants what it holds, and only when this answers true.
    bool ClaimReward(int32_t milestoneID);
    bool IsTodayAllQuestFinished() const;
    bool HasQuestOrRewardsClaimable() const;
};

} // namespace ct
