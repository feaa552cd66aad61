/*
 * Turns a ServiceCall into a request, sends it through ServerController and judges the reply by
 * its code. Both shorter forms go through Send and differ only in what they pass on.
 */
#include "online/server/services/service_call.h"

#include "online/profile/user_profile_controller.h"
#include "online/server/services/service_user_profile.h"
#include "platform/log.h"

namespace ct {

void ServiceCall::Send(std::function<void(const ServerReply&, bool)> callback) const
{
    Log::Info("[ServerController.{}]", Tag);
    // The reply comes after Send has returned, and the ServiceCall is often a temporary, so the
    // lambdas keep copies.
    const auto answer = [tag = Tag, successes = Successes, callback](const ServerReply& reply) {
        const bool succeeded = std::ranges::count(successes, reply.Code) > 0;
        if (!succeeded)
            Log::Warning("[ServerController.{}] responseCode = {}; responseMessage = {}", tag, reply.Code,
                MaskCredentials(reply.Message));
        // Not checked for being empty, unlike in the two forms below.
        callback(reply, succeeded);
    };
    // The token is read only when the request is built, after any renewal.
    const auto send = [call = *this, answer] {
        Request request(call.Method, ServerController::GetURL(call.Service, call.Action));
        request.SetPostJsonBody(call.Body);
        if (call.Authorization != Auth::None)
            request.AddHeaderField("Authorization", "Bearer " + UserProfileController::GetAccessToken());
        ServerController::RequestServer(std::move(request), answer);
    };
    // With FreshBearer the request may go out only after the reply to a renewal.
    if (Authorization == Auth::FreshBearer)
        ServiceUserProfile::CheckRefreshToken(send);
    else
        send();
}

void ServiceCall::SendForOutcome(Outcome callback) const
{
    Send([callback](const ServerReply&, bool succeeded) {
        if (callback)
            callback(succeeded);
    });
}

void ServiceCall::SendForVerdict(Verdict callback) const
{
    Send([callback](const ServerReply& reply, bool) {
        if (callback)
            callback(reply.Code, reply.Message);
    });
}

} // namespace ct
