/*
 * Turns the conversation named in the session slot into a list of lines by joining two config
 * tables. The group table gives the lines, and each line's CustomerInitial then finds its answers
 * in the response table. A missing slot or a name without lines is logged and gives an empty list.
 */
#include "screens/talk/conversation_data.h"

#include "config/customer_tables.h"
#include "core/rules/session_conversation.h"
#include "data/enums/screens.h"
#include "framework/data_controller.h"
#include "platform/log.h"

namespace ct {

std::vector<ConversationData> TakeConversation(std::string_view reader)
{
    const auto handed = DataController::TakeSession<SessionConversation>(SESSION_TYPE::CUSTOMER_CONVERSATION);
    if (!handed) {
        Log::Error("[PopupCustomerConversationView] - Can not get session SESSION_TYPE.CUSTOMER_CONVERSATION");
        return {};
    }

    std::vector<ConversationData> lines;
    for (const auto* row :
        CustomerConversationGroupConfigs::Instance->Group_ConversationName.Find(handed->ConversationName)) {
        ConversationData& line = lines.emplace_back(handed->HumanCode, row->CustomerInitial);
        for (const auto* answer :
            CustomerConversationResponseConfigs::Instance->Group_CustomerInitial.Find(row->CustomerInitial)) {
            // Both lists grow together, so answer i has its reply at index i.
            line.ConversationOptList.push_back(answer->ResponseOptions);
            line.ConversationResList.push_back(answer->CustomerResponse);
        }
    }
    if (lines.empty())
        Log::Error("[{}]: Not exist {} in data", reader, handed->ConversationName);
    return lines;
}

} // namespace ct
