#include "online/server/server_reply.h"

#include "common/g_utils.h"
#include "data/profile_records.h"
#include "data/user_data.h"
#include "engine/base/strings.h"
#include "engine/json/json.h"

namespace ct {
namespace {

constexpr std::string_view kMask = "***";

/// Where the value that starts at `at` ends. A text inside a text opens with an escaped quote and closes with
/// one that is escaped just as deeply.
size_t EndOfValue(std::string_view text, size_t at)
{
    const size_t opening = text.find_first_not_of('\\', at);
    if (opening == text.npos || text[opening] != '"')
        return text.size();
    const size_t escapes = opening - at;
    size_t backslashes = 0;
    for (size_t i = opening + 1; i < text.size(); ++i) {
        if (text[i] == '"' && backslashes % (2 * escapes + 2) == escapes)
            return i + 1;
        backslashes = text[i] == '\\' ? backslashes + 1 : 0;
    }
    return text.size();
}

void MaskValuesOf(std::string_view key, std::string& text)
{
    for (size_t at = 0; at + key.size() < text.size(); ++at) {
        if (!EqualsIgnoreCase(std::string_view(text).substr(at, key.size()), key))
            continue;
        const size_t separator = text.find_first_not_of("\\\"' \t\r\n", at + key.size());
        if (separator == text.npos || (text[separator] != ':' && text[separator] != '='))
            continue;
        const size_t value = std::min(text.find_first_not_of(" \t\r\n", separator + 1), text.size());
        text.replace(value, EndOfValue(text, value) - value, kMask);
        at = value;
    }
}

} // namespace

ServerReply ServerReply::FromEnvelope(std::string_view body)
{
    const std::optional<Json> envelope = GUtils::IsJsonValid(body) ? Json::Parse(body) : std::nullopt;
    if (!envelope)
        return {SERVER_RESPONSE_CODE::ERROR, std::string(body)};
    const Json& data = (*envelope)[(*envelope)["data"].IsNull() ? "info" : "data"];
    return {static_cast<SERVER_RESPONSE_CODE>((*envelope)["code"].AsInt()),
        envelope->Has("message") ? (*envelope)["message"].Dump() : "", data.IsNull() ? "" : data.Dump()};
}

std::string MaskCredentials(std::string text)
{
    // The second key is also how "googleAccessToken" ends.
    for (const std::string_view key : {"userDataFullJSON", "accessToken"})
        MaskValuesOf(key, text);
    // An error page may quote the request's header.
    return ReplaceAll(std::move(text), UserData::UserProfile().AccessToken, kMask);
}

} // namespace ct
