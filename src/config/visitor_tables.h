#pragma once

#include "config/table/config_table.h"

namespace ct {

/// The chains that a new visitor draws from.
struct VisitorQuestConfigLibData {
    std::string ChainQuestID;
    int32_t Weight = 0;
    FIELDS(ChainQuestID, Weight)
};

struct VisitorQuestConfig final : ConfigTable<VisitorQuestConfig, VisitorQuestConfigLibData> {
    Index<&Row::ChainQuestID> Index_ChainQuestID{this};
};

/// The steps of each chain, from 1.
struct VisitorQuestGroupConfigLibData {
    std::string Dummy;
    std::string ChainQuestID;
    int32_t ChainStep = 0;
    std::string RequireID;
    std::string RewardID;
    FIELDS(Dummy, ChainQuestID, ChainStep, RequireID, RewardID)
};

struct VisitorQuestGroupConfig final : ConfigTable<VisitorQuestGroupConfig, VisitorQuestGroupConfigLibData> {
    Index<&Row::Dummy> Index_Dummy{this};
    Group<&Row::ChainQuestID> Group_ChainQuestID{this};
};

/// What a step asks for.
struct VisitorQuestRequireConfigLibData {
    std::string Dummy;
    std::string RequireID;
    std::string ResourceGroup;
    std::string ResourceName;
    std::string ResourceValue;
    FIELDS(Dummy, RequireID, ResourceGroup, ResourceName, ResourceValue)
};

struct VisitorQuestRequireConfig final : ConfigTable<VisitorQuestRequireConfig, VisitorQuestRequireConfigLibData> {
    Index<&Row::Dummy> Index_Dummy{this};
    Group<&Row::RequireID> Group_RequireID{this};
};

/// What a step gives. Cash grows with the city's income bonus.
struct VisitorQuestRewardConfigLibData {
    std::string Dummy;
    std::string RewardID;
    std::string ResourceGroup;
    std::string ResourceName;
    std::string ResourceValue;
    FIELDS(Dummy, RewardID, ResourceGroup, ResourceName, ResourceValue)
};

struct VisitorQuestRewardConfig final : ConfigTable<VisitorQuestRewardConfig, VisitorQuestRewardConfigLibData> {
    Index<&Row::Dummy> Index_Dummy{this};
    Group<&Row::RewardID> Group_RewardID{this};
};

/// The levels of the visitor who brings videos.
struct VisitorWatchAdsConfigLibData {
    std::string AdsID;
    int32_t AdsLevel = 0;
    int32_t QuantityAds = 0;
    FIELDS(AdsID, AdsLevel, QuantityAds)
};

struct VisitorWatchAdsConfig final : ConfigTable<VisitorWatchAdsConfig, VisitorWatchAdsConfigLibData> {
    Index<&Row::AdsID> Index_AdsID{this};
};

/// What a level pays. Cash is a percentage of a minute's offline income.
struct VisitorWatchAdsRewardConfigLibData {
    int32_t Dummy = 0;
    std::string AdsLevelGroup;
    std::string ResourceGroup;
    std::string ResourceName;
    std::string ResourceValue;
    FIELDS(Dummy, AdsLevelGroup, ResourceGroup, ResourceName, ResourceValue)
};

struct VisitorWatchAdsRewardConfig final
    : ConfigTable<VisitorWatchAdsRewardConfig, VisitorWatchAdsRewardConfigLibData> {
    Index<&Row::Dummy> Index_Dummy{this};
    Group<&Row::AdsLevelGroup> Group_AdsLevelGroup{this};
};

} // namespace ct
