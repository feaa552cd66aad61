/*
 * Chooses the server for the build, assembles service URLs from the settings and sends requests
 * whose outcomes are delivered later from OnUpdate. RequestServer starts the exchange; once it
 * completes, the request joins finishRequestList, from which one is taken each frame and passed to
 * the handler for its state, and that handler gives the caller's callback a ServerReply. OnUpdate
 * also waits for the first frame online to run the actions held back for initialisation. The names
 * of caches still to be synced are kept in the user data.
 */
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

namespace {

std::string LowerName(auto member)
{
    return platform::ToLower(ToString(member));
}

/// The settings that name servers are "<type>_url", once for the game server and once under each service.
std::vector<ServerURL> ServersIn(const std::string& section)
{
    std::vector<ServerURL> servers;
    for (const EnumTable::Member& type : EnumTable::Of<SERVER_TYPE>().Members()) {
        const auto serverType = static_cast<SERVER_TYPE>(type.value);
        const std::string name = LowerName(serverType);
        // The section ends in a dot, so "server." and the type BETA read "server.beta_url". A type
        // without such a setting is left out, and the list may be empty.
        if (std::string url = platform::Current().settings.Get(section + name + "_url"); !url.empty())
            servers.push_back({.Name = name, .ServerType = serverType, .AndroidURL = std::move(url)});
    }
    return servers;
}

// The result points into the given list and is valid only as long as that list lives, which is why
// GetURL keeps its lists in local variables.
const ServerURL* FirstOfType(const std::vector<ServerURL>& servers, SERVER_TYPE type)
{
    const auto found = std::ranges::find(servers, type, &ServerURL::ServerType);
    return found == servers.end() ? nullptr : &*found;
}

} // namespace

void ServerController::OnCreated()
{
    BecomeInstance();
}

void ServerController::OnStart()
{
    Pri_SetServerType();
    // Until this is set, OnUpdate does not test the network and no initialisation action runs.
    checkingNetwork = true;
}

// UAT builds share the live server, and a flavor not named here goes to DEV.
SERVER_TYPE ServerController::ServerTypeOf(BUILD_FLAVOR_TYPE flavor)
{
    switch (flavor) {
    case BUILD_FLAVOR_TYPE::BETA: return SERVER_TYPE::BETA;
    case BUILD_FLAVOR_TYPE::UAT:
    case BUILD_FLAVOR_TYPE::LIVE: return SERVER_TYPE::LIVE;
    default: return SERVER_TYPE::DEV;
    }
}

void ServerController::Pri_SetServerType()
{
    currentServerType = ServerTypeOf(BuildInfo::BuildFlavorType);
}

SERVER_TYPE ServerController::CurrentServerType()
{
    // A request made before the controller has started goes where it would go afterwards.
    return Instance && Instance->currentServerType != SERVER_TYPE::DEFAULT ? Instance->currentServerType
                                                                           : ServerTypeOf(BuildInfo::BuildFlavorType);
}

std::vector<ServerURL> ServerController::LinuxDefaultServerURLList()
{
    return ServersIn("server.");
}

std::vector<LinuxServerServices> ServerController::LinuxServerSevicesList()
{
    std::vector<LinuxServerServices> services;
    for (const EnumTable::Member& type : EnumTable::Of<LINUX_SERVICES_TYPE>().Members()) {
        const auto serviceType = static_cast<LINUX_SERVICES_TYPE>(type.value);
        const std::string section = "server." + LowerName(serviceType) + ".";
        LinuxServerServices service{.Name = LowerName(serviceType),
            .ServiceType = serviceType,
            .ServiceURLName = platform::Current().settings.Get(section + "path"),
            .OverrideServerURL = ServersIn(section)};
        // A service with neither a path nor a server of its own is dropped; GetURL then uses the
        // default server without a path.
        if (!service.ServiceURLName.empty() || !service.OverrideServerURL.empty())
            services.push_back(std::move(service));
    }
    return services;
}

// Joins the base, the service's path and the action. With the base "host", the path "user" and the
// action "/login" the result is "host/user/login", or "host/login" without a path. No slash is put
// before the action, so it must bring its own. If no server is set for the current type, the base
// is empty.
std::string ServerController::GetURL(LINUX_SERVICES_TYPE serviceType, std::string_view actionName)
{
    const SERVER_TYPE serverType = CurrentServerType();
    const std::vector<ServerURL> servers = LinuxDefaultServerURLList();
    const ServerURL* server = FirstOfType(servers, serverType);
    std::string base = server ? server->AndroidURL : "";
    std::string path;
    const std::vector<LinuxServerServices> services = LinuxServerSevicesList();
    if (const auto service = std::ranges::find(services, serviceType, &LinuxServerServices::ServiceType);
        service != services.end()) {
        path = service->ServiceURLName;
        // The service's own server replaces the default only if it has one for the current type:
        // an override for BETA alone leaves a LIVE build on the default.
        if (const ServerURL* own = FirstOfType(service->OverrideServerURL, serverType))
            base = own->AndroidURL;
    }
    return base + (path.empty() ? "" : "/" + path) + std::string(actionName);
}

// Each of the three handlers holds its own copy of the callback, and the request's final state
// decides which one runs. Instance must exist, since the sending routine runs on it.
void ServerController::RequestServer(Request request, ReplyCallback callback)
{
    Log::Info("[ServerController.RequestServer] url = {};\ndata = {}", request.Url,
        MaskCredentials(request.RequestPostContent));
    const auto sent = std::make_shared<Request>(std::move(request));
    // The request owns this function, so a shared pointer in it would form a cycle and the request
    // would never be freed. The lock succeeds while Send still holds its share. The request is
    // only queued here, which leaves the callback to OnUpdate.
    sent->OnRequestDone = [weak = std::weak_ptr(sent)](Request&) {
        if (const std::shared_ptr<Request> done = weak.lock(); done && Instance)
            Instance->finishRequestList.push_back(done);
    };
    sent->OnResponse = [callback](Request& done) { callback(Envelope(done)); };
    sent->OnError = [callback](Request& done) {
        Log::Warning(
            "[ServerController.RequestServer] HTTP_ERROR \nResponse = {} \nReponseCode = {} \nReponseState = {}",
            MaskCredentials(done.Response), done.ResponseCode, done.State);
        callback({SERVER_RESPONSE_CODE::HTTP_ERROR, done.Response});
    };
    sent->OnHttpError = [callback](Request& done) {
        Log::Warning("[ServerController.RequestServer] HTTP_PAGE_NOT_FOUND \nResponse = {} \nReponseCode = {} "
                     "\nReponseState = {} \nResult = {}",
            MaskCredentials(done.Response), done.ResponseCode, done.State, done.Result);
        callback({SERVER_RESPONSE_CODE::HTTP_PAGE_NOT_FOUND, done.Response});
    };
    Instance->StartRoutine(Send(sent));
}

// The return code is read from the reply's body, not from the HTTP status, which for a request
// that gets here is one below 400.
ServerReply ServerController::Envelope(const Request& request)
{
    Log::Info("[ServerController.RequestServer] Response = {}", MaskCredentials(request.Response));
    const ServerReply reply = ServerReply::FromEnvelope(request.Response);
    Log::Info("[ServerController.RequestServer] returnCode = {}; returnMessage= {}; returnData = {}", reply.Code,
        MaskCredentials(reply.Message), MaskCredentials(reply.Data));
    return reply;
}

// Taking the pointer by value lets the routine own a share of the request, which has to outlive
// SendRequest.
Routine ServerController::Send(std::shared_ptr<Request> request)
{
    co_await request->SendRequest();
}

void ServerController::OnUpdate()
{
    CheckingNetworkForInitDone();
    Pri_ProcessRequestsDone();
}

void ServerController::CheckingNetworkForInitDone()
{
    if (!checkingNetwork || GUtils::IsOffline())
        return;
    // Lowered on the first frame online, so the actions are released once and a later loss of the
    // network does not repeat this.
    checkingNetwork = false;
    // Set before the signal goes out, so that an action that registers another has it run at once
    // instead of being connected to a signal that is about to be cleared.
    isAlreadyInit = true;
    callbackWhenInitDone.Emit();
    callbackWhenInitDone.Clear();
}

void ServerController::Pri_ProcessRequestsDone()
{
    if (finishRequestList.empty())
        return;
    // One request is handled a frame, so three that finish together are delivered over three
    // frames in the order they were queued. It leaves the queue before its handler runs, so a
    // handler may start new requests without disturbing it.
    const std::shared_ptr<Request> done = std::move(finishRequestList.front());
    finishRequestList.pop_front();
    Log::Info("[Tarnik] request.State = {}; code = {}", done->State, done->ResponseCode);
    // Every state other than Error and Finished goes to OnHttpError. The reference points into the
    // request, which done keeps alive during the call.
    const DelegateOnResponse& handler = done->State == RequestState::Error ? done->OnError
        : done->State == RequestState::Finished                            ? done->OnResponse
                                                                           : done->OnHttpError;
    if (handler)
        handler(*done);
}

void ServerController::AddActionAfterInitDone(Ref<Object> owner, std::function<void()> action)
{
    // Once the network has been seen, the action runs inside this call; before that it waits for
    // the first frame online.
    if (Instance->isAlreadyInit)
        action();
    else
        Instance->callbackWhenInitDone.Connect(owner, std::move(action));
}

void ServerController::CacheToSync(CacheToSyncToServer cache)
{
    // A cache is listed once by name, however often it is marked.
    if (!HasCacheSync(cache))
        UserData::SingleParams().NeedToSyncList.push_back(ToString(cache));
}

bool ServerController::HasCacheSync(CacheToSyncToServer cache)
{
    return std::ranges::count(UserData::SingleParams().NeedToSyncList, ToString(cache)) > 0;
}

void ServerController::RemoveCacheSync(CacheToSyncToServer cache)
{
    // Removing a name that is not listed does nothing.
    std::erase(UserData::SingleParams().NeedToSyncList, ToString(cache));
}

void ServerController::SilentSyncCache()
{
    // Offline nothing is started and the list stays as it is, so a later call can still sync those
    // caches.
    if (!GUtils::IsOffline())
        Instance->StartRoutine(WalkCaches());
}

Routine ServerController::WalkCaches()
{
    // Works on a copy, because the routine pauses between names and the list can be changed by
    // CacheToSync or RemoveCacheSync in the meantime.
    const std::vector<std::string> names = UserData::SingleParams().NeedToSyncList;
    for (const std::string& name : names) {
        // Spreads the work over frames, one name each. A name that matches no branch below is
        // passed over, and this loop itself takes no name off the list.
        co_await NextFrame();
        if (name == ToString(CacheToSyncToServer::UserProfile))
            UserProfileController::SilentSyncUserProfile();
    }
}

} // namespace ct
