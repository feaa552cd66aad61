/*
 * Asks the mail service for the player's mails and passes the lists to UserEmailController. Two of
 * the requests share FetchList, which updates the mailbox before it reports; the third reports
 * only whether the server accepted it.
 */
#include "online/server/services/service_mail.h"

#include "online/mail/user_email_controller.h"
#include "online/server/services/service_call.h"

namespace ct::ServiceMail {

using Auth = ServiceCall::Auth;

static void FetchList(const std::string& name, std::string action, std::string body, Outcome callback)
{
    const ServiceCall call{
        "ServiceMail - " + name, LINUX_SERVICES_TYPE::MAIL, std::move(action), Auth::FreshBearer, std::move(body)};
    call.Send([callback](const ServerReply& reply, bool succeeded) {
        // The mailbox is touched only after a success, and its own result decides what the
        // callback hears. Instance has to exist when the reply arrives.
        const bool merged = succeeded && UserEmailController::Instance->SetEmailDataFromServer(reply.Data);
        if (callback)
            callback(merged);
    });
}

void RequestGetMailList(Outcome callback)
{
    FetchList("RequestGetMailList", "/get-list-by-userid", "", std::move(callback));
}

void RequestSyncMailStatusAndGetNewList(const std::string& syncDataJSON, Outcome callback)
{
    FetchList("RequestSyncMailStatusAndGetNewList", "/sync-and-get-list", syncDataJSON, std::move(callback));
}

void RequestGetMailListF(Outcome callback)
{
    // Goes round FetchList, so true here means a SUCCESS code and not a merged list.
    ServiceCall{"ServiceMail - RequestGetMailListF", LINUX_SERVICES_TYPE::MAIL, "/get-mail-list-f", Auth::Bearer, ""}
        .SendForOutcome(std::move(callback));
}

} // namespace ct::ServiceMail
