#pragma once

#include "data/record.h"

namespace ct {

/// The conversations that one customer has already had.
struct CustomerConversationData : Record<CustomerConversationData> {
    std::string CustomerName;
    std::vector<std::string> ConversationNames;
    FIELDS(CustomerName, ConversationNames)
};

struct CatChatData : Record<CatChatData> {
    Masked<int64_t> ChatTimestamp;
    std::string ChatContentCode;
    std::string RewardCode; ///< A resource code, which may be in braces.
    FIELDS(ChatTimestamp, ChatContentCode, RewardCode)
};

struct GiftCatData : Record<GiftCatData> {
    Masked<int32_t> GiftCatDay; ///< UTC day number.
    RecordList<CatChatData> ChatDataList; ///< Oldest first.
    std::vector<std::string> RewardTotalList; ///< Resource codes not yet collected.
    std::vector<std::string> RewardInDayList;
    FIELDS(GiftCatDay, ChatDataList, RewardTotalList, RewardInDayList)
};

struct VisitorQuestData : Record<VisitorQuestData> {
    std::string VisitorName; ///< Empty while no chain of requests is running.
    std::string ChainQuestID;
    Masked<int32_t> ChainStep;
    FIELDS(VisitorName, ChainQuestID, ChainStep)
};

} // namespace ct
