#pragma once

#include "data/restaurant_records.h"

namespace ct {

/// A simulated rival.
struct UserLDBData : Record<UserLDBData> {
    std::string UserID;
    Masked<int64_t> Score;
    Masked<int32_t> Scale = 1; ///< How fast they score, from 1 to 10.
    FIELDS(UserID, Score, Scale)
};

struct EventLDBMilestoneData : Record<EventLDBMilestoneData> {
    Masked<int32_t> MilestoneID;
    Masked<bool> AlreadyClaimedFree;
    Masked<bool> AlreadyClaimedPremium;
    Masked<bool> AlreadyReplaceFree;
    Masked<bool> AlreadyReplacePremium;
    FIELDS(MilestoneID, AlreadyClaimedFree, AlreadyClaimedPremium, AlreadyReplaceFree, AlreadyReplacePremium)
};

struct EventLDBBeginnerQuestData : Record<EventLDBBeginnerQuestData> {
    Masked<int32_t> QuestIndex;
    std::string QuestCode;
    Masked<int32_t> Counter;
    FIELDS(QuestIndex, QuestCode, Counter)
};

/// What both leaderboard events keep about one run. Each lists it in FIELDS, with its own member in between.
struct EventLDBRun {
    std::string EventID;
    std::string EventName;
    Masked<bool> WasTutorialFocused;
    Masked<int64_t> Score;
    Masked<int64_t> ScoreCached; ///< Earned, and not yet added to Score and MilestoneScore.
    Masked<int64_t> MilestoneScore;
    Masked<bool> IsAlreadyPurchasedEventPass;
    Masked<bool> IsAlreadySendRewards;
    Masked<bool> IsAlreadyInitFirstTimeResource;
    RecordMap<UserLDBData> UserLDBDataDictionary;
    Masked<int64_t> LastAddScoreTimestamp; ///< When the rivals last scored.
    RecordList<EventLDBMilestoneData> MilestoneList;
    Masked<int64_t> EventStartTimestamp;
    Masked<int64_t> EventEndTimestamp;
    Masked<int32_t> EventComingSoonTotalSecs;
    Masked<int32_t> EventRewardingTotalSecs;
    std::string LastStatus; ///< The furthest EVENT_STATUS reached.
    Masked<int32_t> MilestoneRewardsSetLastIndex; ///< 0 until a set is chosen.
    MaskedList<int64_t> MilestoneResetTimestampList;
};

/// A run of the seasonal event, which has a restaurant of its own.
struct EventLDBDataDetail : EventLDBRun, Record<EventLDBDataDetail> {
    ct::UserResource UserResource;
    FIELDS(EventID, EventName, WasTutorialFocused, Score, ScoreCached, MilestoneScore, UserResource,
        IsAlreadyPurchasedEventPass, IsAlreadySendRewards, IsAlreadyInitFirstTimeResource, UserLDBDataDictionary,
        LastAddScoreTimestamp, MilestoneList, EventStartTimestamp, EventEndTimestamp, EventComingSoonTotalSecs,
        EventRewardingTotalSecs, LastStatus, MilestoneRewardsSetLastIndex, MilestoneResetTimestampList)
};

/// A run of the beginner event, which is scored by a chain of quests.
struct EventLDBBeginnerDataDetail : EventLDBRun, Record<EventLDBBeginnerDataDetail> {
    EventLDBBeginnerQuestData QuestData;
    FIELDS(EventID, EventName, WasTutorialFocused, Score, ScoreCached, MilestoneScore, IsAlreadyPurchasedEventPass,
        IsAlreadySendRewards, IsAlreadyInitFirstTimeResource, UserLDBDataDictionary, LastAddScoreTimestamp,
        MilestoneList, QuestData, EventStartTimestamp, EventEndTimestamp, EventComingSoonTotalSecs,
        EventRewardingTotalSecs, LastStatus, MilestoneRewardsSetLastIndex, MilestoneResetTimestampList)
};

struct EventLDBDataMain : Record<EventLDBDataMain> {
    std::string CurrentEventID; ///< Empty while none runs.
    RecordMap<EventLDBDataDetail> EventLDBDataDetailDict;
    FIELDS(CurrentEventID, EventLDBDataDetailDict)
};

struct EventLDBBeginnerDataMain : Record<EventLDBBeginnerDataMain> {
    std::string CurrentEventID; ///< Empty while none runs.
    RecordMap<EventLDBBeginnerDataDetail> EventLDBBeginnerDataDetailDict;
    FIELDS(CurrentEventID, EventLDBBeginnerDataDetailDict)
};

} // namespace ct
