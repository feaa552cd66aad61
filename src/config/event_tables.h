/*
 * Declares the configuration of a beginner pass and of two leaderboard events. Both leaderboards
 * have parameters, milestones, rank rewards and opponents of the same shape, so those rows are
 * written once, with a base template for each that adds the key index. The concrete tables derive
 * from a base with themselves as its argument, which keeps them distinct types over one layout.
 * What is particular to an event, such as the quest chain or the season calendar, has its own row
 * type.
 */
#pragma once

#include "config/table/config_table.h"

namespace ct {

/// A named figure or text of an event.
struct EventParamRow {
    std::string Param;
    // Defaults to 0, so this field alone cannot tell a row that holds only a text from one whose
    // figure is 0.
    int32_t ValueInt = 0;
    std::string ValueString;
    FIELDS(Param, ValueInt, ValueString)
};

// Self is the concrete table that derives from this template; a change to the row or the index
// here reaches the parameter tables of all three events.
template <class Self>
struct EventParamTable : ConfigTable<Self, EventParamRow> {
    // The row type is spelled out because the base depends on Self, and names it supplies are not
    // found unqualified here.
    RowIndex<EventParamRow, &EventParamRow::Param> Index_Param{this};
};

/// A milestone of a leaderboard event; row k holds milestone k.
struct EventMilestoneRow {
    int32_t MilestoneID = 0;
    // Steps of 100, 150 and 200 mean totals of 100, 250 and 450, so changing one step shifts the
    // milestones after it.
    int64_t RequiredScore = 0; // beyond the milestone before it
    // Group, name and value together describe one resource; this triple is the free reward, the
    // next the premium one.
    std::string FreeResourceGroup;
    std::string FreeResourceName;
    std::string FreeResourceValue;
    std::string PreminumResourceGroup;
    std::string PremiumResourceName;
    std::string PremiumResourceValue;
    FIELDS(MilestoneID, RequiredScore, FreeResourceGroup, FreeResourceName, FreeResourceValue, PreminumResourceGroup,
        PremiumResourceName, PremiumResourceValue)
};

template <class Self>
struct EventMilestoneTable : ConfigTable<Self, EventMilestoneRow> {
    // Lookup by MilestoneID and access by row position agree only while row k holds milestone k.
    RowIndex<EventMilestoneRow, &EventMilestoneRow::MilestoneID> Index_MilestoneID{this};
};

/// What a band of ranks wins.
struct EventRankRewardRow {
    int32_t DummyIndex = 0;
    int32_t RankMin = 0;
    int32_t RankMax = 0;
    int32_t RequiredScore = 0;
    std::string Rewards; // a JSON array of resource codes
    std::string Notes;
    FIELDS(DummyIndex, RankMin, RankMax, RequiredScore, Rewards, Notes)
};

template <class Self>
struct EventRankRewardTable : ConfigTable<Self, EventRankRewardRow> {
    // The key is the row's own number, so finding the band of a rank means comparing it with
    // RankMin and RankMax row by row.
    RowIndex<EventRankRewardRow, &EventRankRewardRow::DummyIndex> Index_DummyIndex{this};
};

/// A simulated opponent.
struct EventOpponentRow {
    std::string UserID;
    std::string UserName;
    std::string CountryCode;
    std::string AvatarID;
    std::string FrameID;
    int32_t Scale = 0;
    FIELDS(UserID, UserName, CountryCode, AvatarID, FrameID, Scale)
};

template <class Self>
struct EventOpponentTable : ConfigTable<Self, EventOpponentRow> {
    // Opponents are told apart by UserID; nothing here keeps two of them from having the same
    // UserName.
    RowIndex<EventOpponentRow, &EventOpponentRow::UserID> Index_UserID{this};
};

/// The milestones of the beginner pass; row k holds milestone k.
struct EventBeginnerConfigLibData {
    int32_t MilestoneID = 0;
    std::string QuestCode;
    int32_t Quantity = 0;
    std::string LocalizeString;
    std::string FreeResourceGroup;
    std::string FreeResourceName;
    std::string FreeResourceValue;
    std::string PaidResourceGroup;
    std::string PaidResourceName;
    std::string PaidResourceValue;
    FIELDS(MilestoneID, QuestCode, Quantity, LocalizeString, FreeResourceGroup, FreeResourceName, FreeResourceValue,
        PaidResourceGroup, PaidResourceName, PaidResourceValue)
};

// Stands apart from EventMilestoneTable because its rows ask for a quest and a quantity where the
// leaderboards ask for a score.
struct EventBeginnerConfig final : ConfigTable<EventBeginnerConfig, EventBeginnerConfigLibData> {
    Index<&Row::MilestoneID> Index_MilestoneID{this};
};

using EventBeginnerSingleParamsConfigLibData = EventParamRow;
struct EventBeginnerSingleParamsConfig final : EventParamTable<EventBeginnerSingleParamsConfig> { };

using EventLDBBeginnerSingleParamsConfigLibData = EventParamRow;
// Uses the same row as the pass parameters but is its own table, so one Param name can have a
// different value in each.
struct EventLDBBeginnerSingleParamsConfig final : EventParamTable<EventLDBBeginnerSingleParamsConfig> { };

/// The quest chain of the beginner leaderboard.
struct EventLDBBeginnerQuestConfigLibData {
    // Serves both as the place in the chain and as the key of the index.
    int32_t QuestIndex = 0;
    std::string QuestCode;
    std::string LocalizeQuestName;
    int32_t Quantity = 0;
    int32_t Score = 0;
    FIELDS(QuestIndex, QuestCode, LocalizeQuestName, Quantity, Score)
};

struct EventLDBBeginnerQuestConfig final
    : ConfigTable<EventLDBBeginnerQuestConfig, EventLDBBeginnerQuestConfigLibData> {
    Index<&Row::QuestIndex> Index_QuestIndex{this};
};

using EventLDBBeginnerMilestoneConfigLibData = EventMilestoneRow;
// Adds nothing to its base; it exists to be a separate type from the milestone table of the other
// leaderboard.
struct EventLDBBeginnerMilestoneConfig final : EventMilestoneTable<EventLDBBeginnerMilestoneConfig> { };

using EventLDBBeginnerRewardsConfigLibData = EventRankRewardRow;
struct EventLDBBeginnerRewardsConfig final : EventRankRewardTable<EventLDBBeginnerRewardsConfig> { };

using EventLDBBeginnerUserConfigLibData = EventOpponentRow;
struct EventLDBBeginnerUserConfig final : EventOpponentTable<EventLDBBeginnerUserConfig> { };

/// Scores by type. Nothing reads it.
struct EventLDBBeginnerScoreConfigLibData {
    std::string ScoreType;
    int32_t ScoreValue = 0;
    FIELDS(ScoreType, ScoreValue)
};

struct EventLDBBeginnerScoreConfig final
    : ConfigTable<EventLDBBeginnerScoreConfig, EventLDBBeginnerScoreConfigLibData> {
    Index<&Row::ScoreType> Index_ScoreType{this};
};

/// The calendar of seasons.
struct EventLDBFakeActiveTimeConfigsLibData {
    int32_t Dummy = 0;
    std::string StartDateTime;
    std::string EndDateTime;
    // The bounds are held as numbers beside their text form, so a moment can be compared with them
    // without parsing.
    int64_t StartTimestamp = 0;
    // With an end of 200, a time of 200 is still inside the season and 201 is outside.
    int64_t EndTimestamp = 0; // inclusive
    std::string EventName;
    FIELDS(Dummy, StartDateTime, EndDateTime, StartTimestamp, EndTimestamp, EventName)
};

struct EventLDBFakeActiveTimeConfigs final
    : ConfigTable<EventLDBFakeActiveTimeConfigs, EventLDBFakeActiveTimeConfigsLibData> {
    // Keyed by row number, so the season of a given moment is found by comparing bounds, not by a
    // lookup.
    Index<&Row::Dummy> Index_Dummy{this};
};

using EventLDBFakeSingleParamsConfigLibData = EventParamRow;
struct EventLDBFakeSingleParamsConfig final : EventParamTable<EventLDBFakeSingleParamsConfig> { };

using EventLDBFakeMilestoneConfigLibData = EventMilestoneRow;
struct EventLDBFakeMilestoneConfig final : EventMilestoneTable<EventLDBFakeMilestoneConfig> { };

using EventLDBFakeRewardsConfigLibData = EventRankRewardRow;
struct EventLDBFakeRewardsConfig final : EventRankRewardTable<EventLDBFakeRewardsConfig> { };

using EventLDBFakeUserConfigLibData = EventOpponentRow;
struct EventLDBFakeUserConfig final : EventOpponentTable<EventLDBFakeUserConfig> { };

} // namespace ct
