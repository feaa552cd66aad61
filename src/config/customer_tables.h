/*
 * Declares the data on customers, the talks they offer and the stories told while a table waits.
 * The tables refer to one another by text keys: CustomerName leads to conversations,
 * ConversationName to their lines, CustomerInitial to the answers, and StoryID to the lines of a
 * story. A renamed key has to change in each table that holds it.
 */
#pragma once

#include "config/table/config_table.h"

namespace ct {

/// The regulars. The first row is the fallback.
struct CustomerConfigsLibData {
    std::string Dummy;
    std::string CustomerName;
    std::string Description;
    std::string CustomerType;
    float MovingSpeed = 0;
    std::vector<std::string> FavoriteFood;
    std::string SkeletonNameBack;
    FIELDS(Dummy, CustomerName, Description, CustomerType, MovingSpeed, FavoriteFood, SkeletonNameBack)
};

struct CustomerConfigs final : ConfigTable<CustomerConfigs, CustomerConfigsLibData> {
    Index<&Row::CustomerName> Index_CustomerName{this};
    // Customers are found by name or gathered by type; Dummy has no index here.
    Group<&Row::CustomerType> Group_CustomerType{this};
};

/// The conversations that each customer can offer.
struct CustomerConversationConfigsLibData {
    std::string ConversationName;
    std::string ConversationTitle;
    // Refers to CustomerConfigs by name; the group on it collects what one customer offers.
    std::string CustomerName;
    int32_t Weight = 0;
    FIELDS(ConversationName, ConversationTitle, CustomerName, Weight)
};

struct CustomerConversationConfigs final
    : ConfigTable<CustomerConversationConfigs, CustomerConversationConfigsLibData> {
    Index<&Row::ConversationName> Index_ConversationName{this};
    Group<&Row::CustomerName> Group_CustomerName{this};
};

/// The customer's lines of a conversation, in order.
struct CustomerConversationGroupConfigsLibData {
    std::string Dummny;
    std::string ConversationName;
    // Also a column of the response table, where it groups the answers to this line.
    std::string CustomerInitial;
    FIELDS(Dummny, ConversationName, CustomerInitial)
};

struct CustomerConversationGroupConfigs final
    : ConfigTable<CustomerConversationGroupConfigs, CustomerConversationGroupConfigsLibData> {
    Index<&Row::Dummny> Index_Dummny{this};
    // A conversation has a row for each of its lines, so its name is a group key and cannot single
    // out a row.
    Group<&Row::ConversationName> Group_ConversationName{this};
};

/// The player's answers to a line, each with the customer's reply.
struct CustomerConversationResponseConfigsLibData {
    std::string Dummny;
    std::string CustomerInitial;
    std::string ResponseOptions;
    std::string CustomerResponse;
    FIELDS(Dummny, CustomerInitial, ResponseOptions, CustomerResponse)
};

struct CustomerConversationResponseConfigs final
    : ConfigTable<CustomerConversationResponseConfigs, CustomerConversationResponseConfigsLibData> {
    Index<&Row::Dummny> Index_Dummny{this};
    // A line with three possible answers takes three rows with the same CustomerInitial, told
    // apart by Dummny.
    Group<&Row::CustomerInitial> Group_CustomerInitial{this};
};

/// What a table chats about while it waits.
struct CustomerStoriesConfigsLibData {
    std::string StoryID;
    std::string StoryGroup;
    // The content table has one line a guest, so a story for 3 guests goes with three rows there;
    // keep the two in step.
    int32_t CustomerCount = 0;
    int32_t Weight = 0;
    FIELDS(StoryID, StoryGroup, CustomerCount, Weight)
};

struct CustomerStoriesConfigs final : ConfigTable<CustomerStoriesConfigs, CustomerStoriesConfigsLibData> {
    Index<&Row::StoryID> Index_StoryID{this};
    Group<&Row::StoryGroup> Group_StoryGroup{this};
};

/// The lines of a story, one a guest.
struct CustomerStoriesContentConfigsLibData {
    std::string Dummy;
    std::string StoryID;
    std::string LocalizedDesCode;
    FIELDS(Dummy, StoryID, LocalizedDesCode)
};

struct CustomerStoriesContentConfigs final
    : ConfigTable<CustomerStoriesContentConfigs, CustomerStoriesContentConfigsLibData> {
    // Lines are reached through their story alone, with no index on Dummy.
    Group<&Row::StoryID> Group_StoryID{this};
};

} // namespace ct
