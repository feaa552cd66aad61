#pragma once

#include "data/enums/progression.h"
#include "data/record.h"

namespace ct {

struct GeneralOneQuestData : Record<GeneralOneQuestData> {
    std::string QuestID; ///< Set by daily quests.
    std::string QuestName; ///< Set by progression quests.
    GENERAL_QUEST_STATE QuestState = GENERAL_QUEST_STATE::UNKNOWN;
    Masked<int32_t> Counter;
    FIELDS(QuestID, QuestName, QuestState, Counter)

    /// The state goes back too.
    void Reset() { *this = {}; }
};

/// The series that follows the last fixed quest.
struct ProgressionQuestEndless : Record<ProgressionQuestEndless> {
    std::string QuestGroupName;
    std::vector<std::string> QuestNameList; ///< Still to do in this group.
    GeneralOneQuestData CurrentQuestData;
    FIELDS(QuestGroupName, QuestNameList, CurrentQuestData)
};

/// The login calendar, whose days count from 1.
struct LoginQuestData : Record<LoginQuestData> {
    Masked<int64_t> LoginQuestLastResetTimestamp;
    Masked<int32_t> CurrentDayReward;
    MaskedList<int32_t> ClaimedRewardsList;
    MaskedList<int32_t> ClaimedRewardsAdsList;
    FIELDS(LoginQuestLastResetTimestamp, CurrentDayReward, ClaimedRewardsList, ClaimedRewardsAdsList)
};

struct QuestUserData : Record<QuestUserData> {
    RecordMap<GeneralOneQuestData> ProgressionQuest;
    ct::ProgressionQuestEndless ProgressionQuestEndless;
    RecordMap<GeneralOneQuestData> DailyQuest;
    MaskedList<int32_t> DailyQuestClaimedRewardsList;
    Masked<int64_t> DailyQuestLastResetTimestamp;
    LoginQuestData LoginQuest;
    FIELDS(ProgressionQuest, ProgressionQuestEndless, DailyQuest, DailyQuestClaimedRewardsList,
        DailyQuestLastResetTimestamp, LoginQuest)
};

} // namespace ct
