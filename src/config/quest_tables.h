#pragma once

#include "config/table/config_table.h"

namespace ct {

/// The tasks of a day.
struct DailyQuestConfigLibData {
    std::string QuestName;
    std::string Description;
    int32_t Quantity = 0;
    int32_t QuestPoints = 0;
    FIELDS(QuestName, Description, Quantity, QuestPoints)
};

struct DailyQuestConfig final : ConfigTable<DailyQuestConfig, DailyQuestConfigLibData> {
    Index<&Row::QuestName> Index_QuestName{this};
};

/// The day's chests; row k holds chest k.
struct DailyQuestMilestonesConfigLibData {
    int32_t MilestoneID = 0;
    int32_t QuestPoints = 0;
    FIELDS(MilestoneID, QuestPoints)
};

struct DailyQuestMilestonesConfig final : ConfigTable<DailyQuestMilestonesConfig, DailyQuestMilestonesConfigLibData> {
    Index<&Row::MilestoneID> Index_MilestoneID{this};
};

/// What they hold.
struct DailyQuestRewardsConfigLibData {
    int32_t DummyID = 0;
    int32_t MilestoneID = 0;
    std::string ResourceGroup;
    std::string ResourceName;
    std::string ResourceValue;
    FIELDS(DummyID, MilestoneID, ResourceGroup, ResourceName, ResourceValue)
};

struct DailyQuestRewardsConfig final : ConfigTable<DailyQuestRewardsConfig, DailyQuestRewardsConfigLibData> {
    Index<&Row::DummyID> Index_DummyID{this};
    Group<&Row::MilestoneID> Group_MilestoneID{this};
};

/// The login days, from 1.
struct LoginQuestConfigLibData {
    int32_t Day = 0;
    int32_t WatchAdsGetMore = 0;
    FIELDS(Day, WatchAdsGetMore)
};

struct LoginQuestConfig final : ConfigTable<LoginQuestConfig, LoginQuestConfigLibData> {
    Index<&Row::Day> Index_Day{this};
};

/// What they give.
struct LoginQuestRewardsConfigLibData {
    int32_t DummyID = 0;
    int32_t Day = 0;
    std::string ResourceGroup;
    std::string ResourceName;
    std::string ResourceValue;
    FIELDS(DummyID, Day, ResourceGroup, ResourceName, ResourceValue)
};

struct LoginQuestRewardsConfig final : ConfigTable<LoginQuestRewardsConfig, LoginQuestRewardsConfigLibData> {
    Index<&Row::DummyID> Index_DummyID{this};
    Group<&Row::Day> Group_Day{this};
};

/// What main and endless quests have in common.
struct QuestRow {
    std::string QuestName;
    std::string CodeName;
    std::string QuestNameLoc;
    std::string QuestNameParam; // a facility with an optional "#slot", a staff member or a text key
    int32_t Quantity = 0;
    std::string IconQuestGroup;
    std::string IconQuestName;
};

/// The main line, in the order of play.
struct ProgressionQuestConfigLibData : QuestRow {
    int32_t DummyIndex = 0;
    FIELDS(DummyIndex, QuestName, CodeName, QuestNameLoc, QuestNameParam, Quantity, IconQuestGroup, IconQuestName)
};

struct ProgressionQuestConfig final : ConfigTable<ProgressionQuestConfig, ProgressionQuestConfigLibData> {
    Index<&Row::QuestName> Index_QuestName{this};
    Group<&Row::CodeName> Group_CodeName{this};
};

/// What its quests give. The first row of a quest is the one shown.
struct ProgressionQuestRewardConfigLibData {
    int32_t Dummy = 0;
    std::string QuestName;
    std::string ResourceGroup;
    std::string ResourceName;
    std::string ResourceValue;
    FIELDS(Dummy, QuestName, ResourceGroup, ResourceName, ResourceValue)
};

struct ProgressionQuestRewardConfig final
    : ConfigTable<ProgressionQuestRewardConfig, ProgressionQuestRewardConfigLibData> {
    Group<&Row::QuestName> Group_QuestName{this};
};

/// The groups that are drawn once the main line is done.
struct ProgressionQuestEndlessConfigLibData {
    std::string QuestGroupName;
    int32_t Weight = 0;
    FIELDS(QuestGroupName, Weight)
};

struct ProgressionQuestEndlessConfig final
    : ConfigTable<ProgressionQuestEndlessConfig, ProgressionQuestEndlessConfigLibData> {
    Index<&Row::QuestGroupName> Index_QuestGroupName{this};
};

/// The quests of each group, in order.
struct ProgressionQuestEndlessGroupConfigLibData : QuestRow {
    int32_t DummyIndex = 0;
    std::string QuestGroup;
    std::string RewardID;
    FIELDS(DummyIndex, QuestGroup, QuestName, CodeName, QuestNameLoc, QuestNameParam, Quantity, IconQuestGroup,
        IconQuestName, RewardID)
};

struct ProgressionQuestEndlessGroupConfig final
    : ConfigTable<ProgressionQuestEndlessGroupConfig, ProgressionQuestEndlessGroupConfigLibData> {
    Index<&Row::DummyIndex> Index_DummyIndex{this};
    Group<&Row::QuestGroup> Group_QuestGroup{this};
    Group<&Row::CodeName> Group_CodeName{this};
};

/// What they give.
struct ProgressionQuestEndlessRewardConfigLibData {
    int32_t Dummy = 0;
    std::string RewardID;
    std::string ResourceGroup;
    std::string ResourceName;
    std::string ResourceValue;
    FIELDS(Dummy, RewardID, ResourceGroup, ResourceName, ResourceValue)
};

struct ProgressionQuestEndlessRewardConfig final
    : ConfigTable<ProgressionQuestEndlessRewardConfig, ProgressionQuestEndlessRewardConfigLibData> {
    Group<&Row::RewardID> Group_RewardID{this};
};

} // namespace ct
