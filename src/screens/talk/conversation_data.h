#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ct {

/// One line of a customer's, with the answers on offer and the reply to each. All are text keys.
struct ConversationData {
    std::string HumanCode;
    std::string ResourceStringCode;
    std::vector<std::string> ConversationOptList;
    std::vector<std::string> ConversationResList;
};

/// The conversation named in the slot CUSTOMER_CONVERSATION. Empty, and logged under `reader`, if there is none.
std::vector<ConversationData> TakeConversation(std::string_view reader);

} // namespace ct
