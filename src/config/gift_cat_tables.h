/*
 * Declares the data behind the gift cat: what it says, what it can pick up, and how many tables
 * must be served for the day's gifts. The three tables share no key column.
 */
#pragma once

#include "config/table/config_table.h"

namespace ct {

/// What the cat says.
struct GiftCatChatCodeConfigLibData {
    std::string ChatCode;
    std::string ChatGroup;
    FIELDS(ChatCode, ChatGroup)
};

struct GiftCatChatCodeConfig final : ConfigTable<GiftCatChatCodeConfig, GiftCatChatCodeConfigLibData> {
    Index<&Row::ChatCode> Index_ChatCode{this};
    Group<&Row::ChatGroup> Group_ChatGroup{this};
};

/// What the cat picks up.
struct GiftCatRewardConfigLibData {
    std::string RewardID;
    // Counts relative to the other rows: weights of 3 and 1 make the first three times as likely
    // as the second.
    int32_t Priority = 0; // its weight
    // Belongs to this reward alone; it is not a limit on all the gifts of a day.
    int32_t MaxPerDay = 0;
    std::string ResourceGroup;
    std::string ResourceName;
    std::string ResourceValue;
    FIELDS(RewardID, Priority, MaxPerDay, ResourceGroup, ResourceName, ResourceValue)
};

struct GiftCatRewardConfig final : ConfigTable<GiftCatRewardConfig, GiftCatRewardConfigLibData> {
    Index<&Row::RewardID> Index_RewardID{this};
};

/// How many tables earn each of the day's gifts.
struct GiftCatServeTablePropertiesLibData {
    int32_t ClaimIndex = 0;
    int32_t GiftCatTablesServed = 0;
    FIELDS(ClaimIndex, GiftCatTablesServed)
};

struct GiftCatServeTableProperties final
    : ConfigTable<GiftCatServeTableProperties, GiftCatServeTablePropertiesLibData> {
    Index<&Row::ClaimIndex> Index_ClaimIndex{this};
};

} // namespace ct
