/*
 * Builds one HTTP request from the collected fields, body, token and headers, sends it and waits
 * frame by frame for the reply. SendRequest drives this: MakeWebRequest prepares the call, and
 * Complete turns a reply, a timeout or a request that could not be built into the state and
 * response fields before calling OnRequestDone. Whatever is to be sent must be set before
 * SendRequest, which reads it once.
 */
#include "online/server/request.h"

#include "engine/base/strings.h"
#include "engine/scene/time.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace ct {

constexpr float kTimeoutSeconds = 30;
constexpr int kInternalServerError = 500;
constexpr int kFirstFailingStatus = 400;

Request::Request(MethodType method, std::string url, std::string token)
    : Url(std::move(url))
    , methodType(method)
    , token(std::move(token))
{
}

// Each pair is stored twice, since the method decides which form is sent: the list for a POST
// form, the JSON object for a PUT. The list keeps repeated names, so a=1 and then a=2 posts
// "a=1&a=2".
void Request::AddField(std::string_view name, std::string_view value)
{
    postField.emplace_back(name, value);
    putField.Set(name, value);
}

void Request::SetPostJsonBody(std::string jsonString, std::string contentType)
{
    // An empty text changes nothing, so a body set earlier stays in place.
    if (jsonString.empty())
        return;
    RequestPostContent = std::move(jsonString);
    postContentType = std::move(contentType);
}

std::string Request::Form() const
{
    std::vector<std::string> pairs;
    // Names and values are escaped before they are joined, so that a separator inside a value is
    // not read as one: "x&y" is sent as "x%26y".
    for (const auto& [name, value] : postField)
        pairs.push_back(platform::UrlEscape(name) + "=" + platform::UrlEscape(value));
    return Join(pairs, "&");
}

std::optional<platform::HttpRequest> Request::MakeWebRequest() const
{
    platform::HttpRequest web{.url = Url};
    const auto carry = [&](const char* method, std::string body, std::string_view contentType) {
        web.method = method;
        web.body = std::move(body);
        web.headers.Set("content-type", contentType);
    };
    switch (methodType) {
    case MethodType::Get:
    // A GET carries no body, so fields added to it are not sent.
    case MethodType::GetOctetStream: break;
    case MethodType::Post:
        if (RequestPostContent.empty() || postContentType.empty())
            carry("POST", Form(), "application/x-www-form-urlencoded");
        else
            carry("POST", RequestPostContent, postContentType);
        break;
    case MethodType::Put: carry("PUT", putField.Dump(), "application/json"); break;
    case MethodType::PutOctetStream:
        // Only a stream that was never set stops the request; an empty one is still sent.
        if (!octetStream)
            return std::nullopt;
        carry("PUT", std::string(octetStream->begin(), octetStream->end()), "application/octet-stream");
        break;
    }
    if (!token.empty())
        web.headers.Set("auth-token", token);
    // The caller's headers are applied last, after the content type and the token.
    for (const auto& [name, value] : headerFieldValues.entries)
        web.headers.Set(name, value);
    return web;
}

Routine Request::SendRequest()
{
    std::optional<platform::HttpRequest> web = MakeWebRequest();
    if (!web) {
        Complete(nullptr, false);
        co_return;
    }
    State = RequestState::WaitResponse;
    std::shared_ptr<platform::HttpCall> call = platform::Current().http->Send(std::move(*web));
    // At least one frame passes before the reply is looked at, even if it is there at once.
    co_await EndOfFrame();
    // The limit is tested before the frame's own time is counted.
    float elapsed = 0;
    // The reply is tested before the time, and once more after the loop, so one that arrives
    // during the frame that crosses the limit still counts.
    while (!call->reply && elapsed < kTimeoutSeconds) {
        elapsed += Time::Delta();
        co_await EndOfFrame();
    }
    // A request that timed out is still in progress as far as the network knows.
    const platform::HttpReply timedOut{.error = "timed out"};
    // Complete gets a pointer into the call or to the local reply, so the call may be released
    // only afterwards.
    Complete(call->reply ? &*call->reply : &timedOut, !call->reply);
    // Letting go of the call aborts it if it is still under way.
    call.reset();
}

// The state follows from the reply's status alone; timedOut only changes the wording of the
// warning.
void Request::Complete(const platform::HttpReply* reply, bool timedOut)
{
    if (!reply) {
        State = RequestState::HttpError;
        ResponseCode = -1;
    } else {
        ResponseCode = reply->status;
        ErrorText = reply->error;
        // Status 200 or 302 gives Finished, 500 gives Error, and 0, 404 or 503 gives HttpError.
        const bool failed = reply->status == 0 || reply->status >= kFirstFailingStatus;
        State = !failed                             ? RequestState::Finished
            : reply->status == kInternalServerError ? RequestState::Error
                                                    : RequestState::HttpError;
        if (State != RequestState::HttpError) {
            Result = failed ? WebRequestResult::ProtocolError : WebRequestResult::Success;
            Response = reply->body;
            ResponseData.assign(reply->body.begin(), reply->body.end());
        }
        if (failed)
            Log::Warning("[WebRequest Error] this.WebRequest.result = {}; this.WebRequest.error = {}",
                timedOut                 ? WebRequestResult::InProgress
                    : reply->status == 0 ? WebRequestResult::ConnectionError
                                         : WebRequestResult::ProtocolError,
                reply->error.empty() ? fmt::format("HTTP/1.1 {}", reply->status) : reply->error);
    }
    if (OnRequestDone)
        OnRequestDone(*this);
}

} // namespace ct
