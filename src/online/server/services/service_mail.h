#pragma once

#include "online/server/server_reply.h"
#include "online/server/services/mail_records.h"

/// The server's mailbox. A list that arrives is merged into ours before the callback, which gets false for any
/// reply that holds no list.
namespace ct::ServiceMail {

void RequestGetMailList(Outcome callback);
void RequestSyncMailStatusAndGetNewList(const std::string& syncDataJSON, Outcome callback);
/// Asks for the list in its other form, and leaves our mailbox alone.
void RequestGetMailListF(Outcome callback);

} // namespace ct::ServiceMail
