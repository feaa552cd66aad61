/*
 * Holds a player's progress in beginner events as nested records: the user record maps to events,
 * and each event lists its milestones. The earlier forms further down repeat this nesting with
 * slightly different members. They share the milestone record with the current form, so a change
 * to it reaches all of them. Each record repeats its members in FIELDS, and the two lists have to
 * be kept in step.
 */
#pragma once

#include "data/record.h"

namespace ct {

// The free and paid rewards have separate claim flags, so taking one leaves the other open.
struct EventBeginnerMilestoneDataV2 : Record<EventBeginnerMilestoneDataV2> {
    Masked<int32_t> MilestoneID;
    std::string QuestCode;
    Masked<int32_t> Counter;
    Masked<bool> AlreadyClaimedFree;
    Masked<bool> AlreadyClaimedPaid;
    FIELDS(MilestoneID, QuestCode, Counter, AlreadyClaimedFree, AlreadyClaimedPaid)
};

/// One beginner event. Its timestamps are 0 until it starts and ends.
struct EventBeginnerDataV2 : Record<EventBeginnerDataV2> {
    std::string EventID;
    Masked<int32_t> DoingMilestoneID;
    Masked<bool> IsAlreadyPurchasedEventPass;
    Masked<int64_t> EventStartTimestamp;
    Masked<int64_t> EventCompletedTimestamp;
    RecordList<EventBeginnerMilestoneDataV2> MilestoneList;
    Masked<bool> IsExpired;
    FIELDS(EventID, DoingMilestoneID, IsAlreadyPurchasedEventPass, EventStartTimestamp, EventCompletedTimestamp,
        MilestoneList, IsExpired)
};

// Like the claims, replacement is recorded separately for the free and the paid reward of a
// milestone.
struct EventBeginnerReplaceReward : Record<EventBeginnerReplaceReward> {
    Masked<bool> IsReplaceRewardFree;
    Masked<bool> IsReplaceRewardPaid;
    FIELDS(IsReplaceRewardFree, IsReplaceRewardPaid)
};

struct EventBeginnerUserDataV2 : Record<EventBeginnerUserDataV2> {
    std::string CurrentEventID;
    Masked<bool> WasFocusEvent; ///< The tutorial has pointed it out.
    RecordMap<EventBeginnerDataV2> EventDataDict;
    std::string UserABTestJson;
    RecordMap<EventBeginnerReplaceReward> ReplaceRewardMilestoneDict; ///< By milestone id, in decimal.
    FIELDS(CurrentEventID, WasFocusEvent, EventDataDict, UserABTestJson, ReplaceRewardMilestoneDict)
};

// The two earlier forms, read only to move what they hold into the one above.

using EventBeginnerMilestoneData = EventBeginnerMilestoneDataV2;
using EventMilestoneData = EventBeginnerMilestoneDataV2;

// Differs from EventBeginnerDataV2 in being identified by a numeric SeasonID instead of a text
// EventID, and in the name of the pass flag. Code that moves the data has to map both.
struct EventBeginnerData : Record<EventBeginnerData> {
    Masked<int32_t> SeasonID;
    Masked<int32_t> DoingMilestoneID;
    Masked<bool> IsAlreadyPurchasedBattlePass;
    Masked<int64_t> EventStartTimestamp;
    Masked<int64_t> EventCompletedTimestamp;
    RecordList<EventBeginnerMilestoneData> MilestoneList;
    Masked<bool> IsExpired;
    FIELDS(SeasonID, DoingMilestoneID, IsAlreadyPurchasedBattlePass, EventStartTimestamp, EventCompletedTimestamp,
        MilestoneList, IsExpired)
};

// Already identified by a text EventID, so only the pass flag has a different name from the one in
// EventBeginnerDataV2.
struct EventData : Record<EventData> {
    std::string EventID;
    Masked<int32_t> DoingMilestoneID;
    Masked<bool> IsAlreadyPurchasedBattlePass;
    Masked<int64_t> EventStartTimestamp;
    Masked<int64_t> EventCompletedTimestamp;
    RecordList<EventMilestoneData> MilestoneList;
    Masked<bool> IsExpired;
    FIELDS(EventID, DoingMilestoneID, IsAlreadyPurchasedBattlePass, EventStartTimestamp, EventCompletedTimestamp,
        MilestoneList, IsExpired)
};

// Has no counterpart for UserABTestJson or ReplaceRewardMilestoneDict, so a move into
// EventBeginnerUserDataV2 has nothing to put there.
struct EventGeneralData : Record<EventGeneralData> {
    std::string CurrentEvent;
    Masked<bool> WasFocusEvent;
    RecordMap<EventData> EventDataDict;
    FIELDS(CurrentEvent, WasFocusEvent, EventDataDict)
};

} // namespace ct
