/*
 * Fetches the event list with a GET request and passes its data on unparsed, or an empty text on
 * failure.
 */
#include "online/server/services/service_events.h"

#include "online/server/services/service_call.h"

namespace ct::ServiceEvents {

void RequestGetEventList(std::function<void(bool, const std::string&)> callback)
{
    const ServiceCall call{.Tag = "ServiceEvents - RequestGetEventList",
        .Service = LINUX_SERVICES_TYPE::EVENTS,
        .Action = "/get-event-list",
        .Authorization = ServiceCall::Auth::FreshBearer,
        .Method = MethodType::Get};
    // The callback is not checked, so it must not be empty.
    call.Send(
        [callback](const ServerReply& reply, bool succeeded) { callback(succeeded, succeeded ? reply.Data : ""); });
}

} // namespace ct::ServiceEvents
