#include "online/server/server_controller.h"

#include "common/build_info.h"
#include "common/g_utils.h"
#include "data/parameter_records.h"
#include "data/user_data.h"
#include "engine/templates/component_type.h"
#include "online/profile/user_profile_controller.h"
#include "online/server/request.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/unicode.h"

namespace ct {

REGISTER_COMPONENT(ServerController, Component)

struct ServerController::Exchange {
    Request request;
    ReplyCallback callback;
};

static ServerReply ReplyTo(const Request& request)
{
    const std::string logged = MaskCredentials(request.Response);
    if (request.State == RequestState::Error) {
        Log::Warning(
            "[ServerController.RequestServer] HTTP_ERROR \nResponse = {} \nReponseCode = {} \nReponseState = {}",
            logged, request.ResponseCode, request.State);
        return {SERVER_RESPONSE_CODE::HTTP_ERROR, request.Response};
    }
    if (request.State != RequestState::Finished) {
        Log::Warning("[ServerController.RequestServer] HTTP_PAGE_NOT_FOUND \nResponse = {} \nReponseCode = {} "
                     "\nReponseState = {} \nResult = {}",
            logged, request.ResponseCode, request.State, request.Result);
        return {SERVER_RESPONSE_CODE::HTTP_PAGE_NOT_FOUND};
    }
    Log::Info("[ServerController.RequestServer] Response = {}", logged);
    const ServerReply reply = ServerReply::FromEnvelope(request.Response);
    Log::Info("[ServerController.RequestServer] returnCode = {}; returnMessage= {}; returnData = {}", reply.Code,
        MaskCredentials(reply.Message), MaskCredentials(reply.Data));
    return reply;
}

SERVER_TYPE ServerController::CurrentServerType()
{
    switch (BuildInfo::BuildFlavorType) {
    case BUILD_FLAVOR_TYPE::BETA: return SERVER_TYPE::BETA;
    case BUILD_FLAVOR_TYPE::UAT:
    case BUILD_FLAVOR_TYPE::LIVE: return SERVER_TYPE::LIVE;
    default: return SERVER_TYPE::DEV;
    }
}

std::string ServerController::GetURL(LINUX_SERVICES_TYPE serviceType, std::string_view actionName)
{
    const platform::Settings& settings = platform::Current().settings;
    const std::string baseKey = platform::ToLower(ToString(CurrentServerType())) + "_url";
    const std::string service = "server." + platform::ToLower(ToString(serviceType)) + ".";
    const std::string ownBase = settings.Get(service + baseKey);
    const std::string path = settings.Get(service + "path");
    return (ownBase.empty() ? settings.Get("server." + baseKey) : ownBase) + (path.empty() ? "" : "/" + path)
        + std::string(actionName);
}

void ServerController::RequestServer(Request request, ReplyCallback callback)
{
    Log::Info("[ServerController.RequestServer] url = {};\ndata = {}", request.Url,
        MaskCredentials(request.RequestPostContent));
    Instance->StartRoutine(Instance->Send(std::make_shared<Exchange>(std::move(request), std::move(callback))));
}

Routine ServerController::Send(std::shared_ptr<Exchange> exchange)
{
    co_await exchange->request.SendRequest();
    finishRequestList.push_back(exchange);
}

void ServerController::OnUpdate()
{
    CheckingNetworkForInitDone();
    Pri_ProcessRequestsDone();
}

void ServerController::CheckingNetworkForInitDone()
{
    if (isAlreadyInit || GUtils::IsOffline())
        return;
    isAlreadyInit = true;
    callbackWhenInitDone.Emit();
    callbackWhenInitDone.Clear();
}

void ServerController::Pri_ProcessRequestsDone()
{
    if (finishRequestList.empty())
        return;
    const std::shared_ptr<Exchange> done = std::move(finishRequestList.front());
    finishRequestList.pop_front();
    Log::Info("[Tarnik] request.State = {}; code = {}", done->request.State, done->request.ResponseCode);
    done->callback(ReplyTo(done->request));
}

void ServerController::AddActionAfterInitDone(Ref<Object> owner, std::function<void()> action)
{
    if (Instance->isAlreadyInit)
        action();
    else
        Instance->callbackWhenInitDone.Connect(owner, std::move(action));
}

void ServerController::CacheToSync(CacheToSyncToServer cache)
{
    if (!HasCacheSync(cache))
        UserData::SingleParams().NeedToSyncList.push_back(ToString(cache));
}

bool ServerController::HasCacheSync(CacheToSyncToServer cache)
{
    return std::ranges::count(UserData::SingleParams().NeedToSyncList, ToString(cache)) > 0;
}

void ServerController::RemoveCacheSync(CacheToSyncToServer cache)
{
    std::erase(UserData::SingleParams().NeedToSyncList, ToString(cache));
}

void ServerController::SilentSyncCache()
{
    if (!GUtils::IsOffline())
        Instance->StartRoutine(WalkCaches());
}

Routine ServerController::WalkCaches()
{
    const std::vector<std::string> names = UserData::SingleParams().NeedToSyncList;
    for (const std::string& name : names) {
        co_await NextFrame();
        if (name == ToString(CacheToSyncToServer::UserProfile))
            UserProfileController::SilentSyncUserProfile();
    }
}

} // namespace ct
