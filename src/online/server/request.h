#pragma once

#include "engine/json/json.h"
#include "engine/reflect/enum.h"
#include "engine/scene/routine.h"
#include "platform/http.h"

#include <cstdint>
#include <functional>

namespace ct {

ENUM(MethodType, Get, Post, Put, GetOctetStream, PutOctetStream);
/// `Error` is the server's status 500; `HttpError` is every other way to fail.
ENUM(RequestState, None, WaitResponse, HttpError, Error, Finished);
/// How the exchange ended, as the network sees it. A protocol error is any status of 400 or more.
ENUM(WebRequestResult, InProgress, Success, ConnectionError, ProtocolError, DataProcessingError);

class Request;
using DelegateOnResponse = std::function<void(Request& request)>;

/// One exchange with a server. It is sent once, never again, and gives up after half a minute of frames.
class Request {
public:
    Request(MethodType method, std::string url, std::string token = {});

    /// The whole outcome is known when this is called: the request calls it itself, whatever happened.
    DelegateOnResponse OnRequestDone;
    /// Whoever dispatches a finished request calls exactly one of these three, by its state.
    DelegateOnResponse OnResponse;
    DelegateOnResponse OnError;
    DelegateOnResponse OnHttpError;

    void AddField(std::string_view name, std::string_view value);
    std::string GetPutField(std::string_view name) const { return putField[name].AsText(); }
    void SetOctetStream(std::vector<uint8_t> bytes) { octetStream = std::move(bytes); }
    /// Without both a body and its type, a POST sends the fields as a form.
    void SetPostJsonBody(std::string jsonString, std::string contentType = "application/json");
    void AddHeaderField(std::string_view name, std::string_view value) { headerFieldValues.Set(name, value); }
    const std::string& Method() const { return ToString(methodType); }

    /// Ends when the outcome is known. The request must outlive it.
    Routine SendRequest();

    const std::string Url;
    std::string RequestPostContent;
    RequestState State = RequestState::None;
    /// The reply's body, if it finished or was a status 500.
    std::string Response;
    std::vector<uint8_t> ResponseData;
    /// The HTTP status: 0 without a reply, -1 if nothing could be sent.
    int64_t ResponseCode = 0;
    /// Set only for a request that finished or was a status 500.
    WebRequestResult Result = WebRequestResult::InProgress;
    /// What went wrong, in the network's words.
    std::string ErrorText;

private:
    std::optional<platform::HttpRequest> MakeWebRequest() const;
    std::string Form() const;
    void Complete(const platform::HttpReply* reply, bool timedOut);

    MethodType methodType;
    std::string token;
    std::vector<std::pair<std::string, std::string>> postField;
    std::string postContentType;
    Json putField = Json::Object();
    std::optional<std::vector<uint8_t>> octetStream;
    platform::HttpHeaders headerFieldValues;
};

} // namespace ct
