#pragma once

#include "framework/views/base_view.h"

namespace ct {

class PopupCustomerConversationView : public BaseView { // PENDING
public:
    /// What the slot CUSTOMER_CONVERSATION holds.
    struct CustomerConversationData {
        std::string HumanCode;
        std::string ConversationName;
    };
};

} // namespace ct
