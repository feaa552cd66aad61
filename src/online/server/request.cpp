#include "online/server/request.h"

#include "engine/base/strings.h"
#include "engine/scene/time.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace ct {

constexpr float kTimeoutSeconds = 30;
constexpr int kInternalServerError = 500;

Request::Request(MethodType method, std::string url, std::string token)
    : Url(std::move(url))
    , methodType(method)
    , token(std::move(token))
{
}

void Request::SetPostJsonBody(std::string jsonString, std::string contentType)
{
    if (jsonString.empty())
        return;
    RequestPostContent = std::move(jsonString);
    postContentType = std::move(contentType);
}

std::string Request::Form() const
{
    std::vector<std::string> pairs;
    for (const auto& [name, value] : putField.Members())
        pairs.push_back(platform::UrlEscape(name) + "=" + platform::UrlEscape(value.AsText()));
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
    case MethodType::GetOctetStream: break;
    case MethodType::Post:
        if (RequestPostContent.empty() || postContentType.empty())
            carry("POST", Form(), "application/x-www-form-urlencoded");
        else
            carry("POST", RequestPostContent, postContentType);
        break;
    case MethodType::Put: carry("PUT", putField.Dump(), "application/json"); break;
    case MethodType::PutOctetStream:
        if (!octetStream)
            return std::nullopt;
        carry("PUT", *octetStream, "application/octet-stream");
        break;
    }
    if (!token.empty())
        web.headers.Set("auth-token", token);
    for (const auto& [name, value] : headerFieldValues.entries)
        web.headers.Set(name, value);
    return web;
}

Routine Request::SendRequest()
{
    std::optional<platform::HttpRequest> web = MakeWebRequest();
    if (!web) {
        State = RequestState::HttpError;
        ResponseCode = -1;
        co_return;
    }
    State = RequestState::WaitResponse;
    const std::shared_ptr<platform::HttpCall> call = platform::Current().http->Send(std::move(*web));
    co_await EndOfFrame();
    for (float elapsed = 0; !call->reply && elapsed < kTimeoutSeconds; elapsed += Time::Delta())
        co_await EndOfFrame();
    Complete(call->reply.value_or(platform::HttpReply{.error = "timed out"}));
}

void Request::Complete(const platform::HttpReply& reply)
{
    ResponseCode = reply.status;
    Result = reply.error;
    State = reply.IsSuccess()                  ? RequestState::Finished
        : reply.status == kInternalServerError ? RequestState::Error
                                               : RequestState::HttpError;
    if (State != RequestState::HttpError)
        Response = reply.body;
    if (State != RequestState::Finished)
        Log::Warning(
            "[WebRequest Error] this.WebRequest.result = {}; this.WebRequest.error = {}", reply.status, reply.error);
}

} // namespace ct
