#pragma once

#include "engine/reflect/enum.h"

#include <functional>

namespace ct {

/// A code that the server sends is passed on even when it is none of these.
ENUM(SERVER_RESPONSE_CODE, HTTP_SUCCESS = 200, HTTP_REDIRECT_METHOD_GET = 307, HTTP_INVALID_TOKEN = 400,
    HTTP_ACCESS_DENIED = 401, HTTP_PAGE_NOT_FOUND = 404, HTTP_ERROR = 500, SUCCESS = 11000, ERROR, NOT_EXIST,
    ALREADY_EXIST, SERVER_LOCKED, SERVER_NOT_READY, INVALID_SESSION, MISSING_OR_WRONG_PARAMETERS,
    WAITING_TO_APPROVED = 12001, TOKEN_IS_INVALID = 13001, NEW_USER_CREATED, USER_EXISTED, USER_NOT_EXIST, Total);

/// What the game server answered, out of its envelope.
struct ServerReply {
    SERVER_RESPONSE_CODE Code = SERVER_RESPONSE_CODE::ERROR;
    /// Both are JSON texts, or empty. A body that is not JSON becomes the message as it is.
    std::string Message;
    std::string Data;

    static ServerReply FromEnvelope(std::string_view body);
    bool IsSuccess() const { return Code == SERVER_RESPONSE_CODE::SUCCESS; }
};

using ReplyCallback = std::function<void(const ServerReply&)>;
using Outcome = std::function<void(bool succeeded)>;
using Verdict = std::function<void(SERVER_RESPONSE_CODE, const std::string& message)>;

/// A body or a reply made fit for the log: tokens, and the saved game that holds one, are masked, also where the
/// text is cut short, escaped or no JSON at all.
std::string MaskCredentials(std::string text);

} // namespace ct
