#pragma once

#include <string>

namespace ct {

/// Handed over in CUSTOMER_CONVERSATION: whose chat "PopupCustomerConversation" shows, and which.
struct SessionConversation {
    std::string HumanCode;
    std::string ConversationName;
};

} // namespace ct
