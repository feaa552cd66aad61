// A body that the game server sent: it is taken out of its envelope and logged with the credentials masked.
#include "online/server/server_reply.h"
#include "data/profile_records.h"
#include "data/user_data.h"
#include "fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace ct;
    fuzz::Prepare();
    UserData::UserProfile().AccessToken = "token-7";
    const std::string_view body = fuzz::Text(data, size);
    const ServerReply reply = ServerReply::FromEnvelope(body);
    for (const std::string_view text : {body, std::string_view(reply.Message), std::string_view(reply.Data)})
        fuzz::Require(MaskCredentials(std::string(text)).find("token-7") == std::string::npos, "the token is masked");
    return 0;
}
