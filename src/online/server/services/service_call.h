#pragma once

#include "online/server/general_upload_data.h"
#include "online/server/request.h"
#include "online/server/server_controller.h"

namespace ct {

/// What all the service clients' requests have in common.
struct ServiceCall {
    enum class Auth {
        None,
        Bearer,
        FreshBearer ///< An expired token is renewed first.
    };

    /// For the log: "ServiceMail - RequestGetMailList".
    std::string Tag;
    LINUX_SERVICES_TYPE Service = LINUX_SERVICES_TYPE::UNKNOWN;
    std::string Action;
    Auth Authorization = Auth::None;
    std::string Body = "{}";
    MethodType Method = MethodType::Post;
    /// Any other code is logged as a failure.
    std::vector<SERVER_RESPONSE_CODE> Successes{SERVER_RESPONSE_CODE::SUCCESS};

    void Send(std::function<void(const ServerReply& reply, bool succeeded)> callback) const;
    /// For a caller who only wants to know whether it worked, or not even that.
    void SendForOutcome(Outcome callback) const;
    void SendForVerdict(Verdict callback) const;
};

} // namespace ct
