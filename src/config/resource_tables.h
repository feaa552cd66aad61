/*
 * Describes resources, what they can be exchanged for and the pieces of the storage board, as row
 * structs paired with table classes. A table is read through its Instance: an Index gives one row
 * for a key, a Group gives a span of all the rows that share it. The two replacement tables work
 * as a pair, joined by ReplaceGroupID. The index has a second role: it decides which rows count as
 * the same when one table is merged into another.
 */
#pragma once

#include "config/table/config_table.h"

namespace ct {

/// The name and description of each resource.
struct ResourceConfigLibData {
    std::string Dummy;
    std::string ResourceName;
    std::string GroupResource;
    std::string Description;
    std::string LocalizedNameCode;
    std::string LocalizedDesCode;
    FIELDS(Dummy, ResourceName, GroupResource, Description, LocalizedNameCode, LocalizedDesCode)
};

struct ResourceConfig final : ConfigTable<ResourceConfig, ResourceConfigLibData> {
    // Keyed by the text in Dummy, not by ResourceName, so a name that occurs in two groups keeps
    // both rows as long as Dummy differs. Finding a row by its name takes a Query.
    Index<&Row::Dummy> Index_Dummy{this};
    Group<&Row::GroupResource> Group_GroupResource{this};
};

/// Describes the resource groups. Nothing reads it.
struct ResourceGroupConfigLibData {
    std::string ResourceGroupName;
    std::string Description;
    std::string LocalizedDesCode;
    std::string LocalizedNameCode;
    std::vector<std::string> ResourceGroupNameList;
    FIELDS(ResourceGroupName, Description, LocalizedDesCode, LocalizedNameCode, ResourceGroupNameList)
};

struct ResourceGroupConfig final : ConfigTable<ResourceGroupConfig, ResourceGroupConfigLibData> {
    Index<&Row::ResourceGroupName> Index_ResourceGroupName{this};
};

/// Items of the group General that ResourceConfig does not describe.
struct GeneralItemConfigsLibData {
    int32_t Dummy = 0;
    std::string ResourceName;
    std::string ResourceGroup;
    std::string Description;
    FIELDS(Dummy, ResourceName, ResourceGroup, Description)
};

struct GeneralItemConfigs final : ConfigTable<GeneralItemConfigs, GeneralItemConfigsLibData> {
    // ResourceName alone is the key, whatever the ResourceGroup: a second row with the same name
    // is logged as a duplicate, and Find returns the first.
    Index<&Row::ResourceName> Index_ResourceName{this};
};

/// What clovers and tickets buy.
struct RedeemItemConfigsLibData {
    int32_t Dummy = 0;
    std::string ResourceGroup;
    std::string ResourceName;
    std::string Description;
    std::string RedeemByResourceGroup;
    std::string RedeemByResourceName;
    int32_t RedeemCost = 0;
    std::string RedeemItem;
    int32_t RedeemValue = 0;
    int32_t RemainingPerDay = 0; // 999 or more means no limit
    FIELDS(Dummy, ResourceGroup, ResourceName, Description, RedeemByResourceGroup, RedeemByResourceName, RedeemCost,
        RedeemItem, RedeemValue, RemainingPerDay)
};

struct RedeemItemConfigs final : ConfigTable<RedeemItemConfigs, RedeemItemConfigsLibData> {
    // There is no index beside this group, so merging cannot match rows by Dummy: new rows are
    // appended, even if their Dummy is already present. A table of 3 rows merged with 2 newly read
    // ones has 5.
    Group<&Row::RedeemByResourceName> Group_RedeemByResourceName{this};
};

/// Rewards that are swapped when the player cannot take them.
struct ReplaceResourceConfigLibData {
    int32_t DummyID = 0;
    std::string ResourceGroup;
    std::string ResourceName;
    std::string ResourceValue;
    // Leads to the rows with the same number in ReplaceResourceGroupConfig.
    int32_t ReplaceGroupID = 0;
    FIELDS(DummyID, ResourceGroup, ResourceName, ResourceValue, ReplaceGroupID)
};

struct ReplaceResourceConfig final : ConfigTable<ReplaceResourceConfig, ReplaceResourceConfigLibData> {
    // Identifies the rule, not the reward: no look-up goes by ResourceGroup or ResourceName, so
    // matching a reward means going through dataArray or a Query.
    Index<&Row::DummyID> Index_DummyID{this};
};

/// What they are swapped for, for each unit of the reward.
struct ReplaceResourceGroupConfigLibData {
    int32_t DummyID = 0;
    int32_t ReplaceGroupID = 0;
    std::string ReplaceResourceGroup;
    std::string ReplaceResourceName;
    std::string ReplaceResourceValue;
    FIELDS(DummyID, ReplaceGroupID, ReplaceResourceGroup, ReplaceResourceName, ReplaceResourceValue)
};

struct ReplaceResourceGroupConfig final : ConfigTable<ReplaceResourceGroupConfig, ReplaceResourceGroupConfigLibData> {
    Index<&Row::DummyID> Index_DummyID{this};
    // One number may bring several rows, in table order. A number without rows gives an empty
    // span, not null.
    Group<&Row::ReplaceGroupID> Group_ReplaceGroupID{this};
};

/// The pieces of the storage board.
struct StorageItemConfigLibData {
    std::string ItemName;
    std::string ItemResourceGroup;
    std::string Description;
    int32_t CashRevoke = 0; // what selling one brings
    std::string ResourceGroup;
    std::string ResourceName;
    std::string ResourceValue;
    FIELDS(ItemName, ItemResourceGroup, Description, CashRevoke, ResourceGroup, ResourceName, ResourceValue)
};

struct StorageItemConfig final : ConfigTable<StorageItemConfig, StorageItemConfigLibData> {
    // Also the key for merging: an incoming row with a known ItemName takes the old row's place,
    // so the order of the pieces is kept.
    Index<&Row::ItemName> Index_ItemName{this};
};

} // namespace ct
