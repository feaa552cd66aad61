#pragma once

#include "common/build_info.h"
#include "data/enums/profile.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "online/server/server_reply.h"

#include <deque>

namespace ct {

class Request;

ENUM(SERVER_TYPE, DEFAULT, LOCAL, DEV, BETA, LIVE, CUSTOM);
ENUM(LINUX_SERVICES_TYPE, UNKNOWN, ADMIN, USER_PROFILE, EVENTS, LEADERBOARD, CLAN, MAIL, Total);

/// One configured server.
struct ServerURL {
    std::string Name;
    SERVER_TYPE ServerType = SERVER_TYPE::DEFAULT;
    std::string AndroidURL; ///< the base address in use
    std::string IosURL;
};

/// One configured service: its path segment, and the servers that stand in for the default one.
struct LinuxServerServices {
    std::string Name;
    LINUX_SERVICES_TYPE ServiceType = LINUX_SERVICES_TYPE::UNKNOWN;
    std::string ServiceURLName;
    std::vector<ServerURL> OverrideServerURL;
};

/// The way to the game server, whose addresses are settings. The requests themselves are in services/.
class ServerController : public Component, public SingleInstance<ServerController> {
public:
    /// The server type that a build flavour talks to.
    static SERVER_TYPE ServerTypeOf(BUILD_FLAVOR_TYPE flavor);
    static SERVER_TYPE CurrentServerType();
    /// The configured servers and services, from the settings, in the order in which they are looked up.
    static std::vector<ServerURL> LinuxDefaultServerURLList();
    static std::vector<LinuxServerServices> LinuxServerSevicesList();
    static std::string GetURL(LINUX_SERVICES_TYPE serviceType, std::string_view actionName);

    /// Calls back exactly once, never before this returns, and for one request a frame.
    static void RequestServer(Request request, ReplyCallback callback);

    /// Now if the device has been online in this run, or else when it first is.
    static void AddActionAfterInitDone(Ref<Object> owner, std::function<void()> action);

    /// The saved list of what has yet to be uploaded.
    static void CacheToSync(CacheToSyncToServer cache);
    static bool HasCacheSync(CacheToSyncToServer cache);
    static void RemoveCacheSync(CacheToSyncToServer cache);
    static void SilentSyncCache();

private:
    void OnCreated() override;
    void OnStart() override;
    void OnUpdate() override;
    void Pri_SetServerType();
    static Routine Send(std::shared_ptr<Request> request);
    static ServerReply Envelope(const Request& request);
    static Routine WalkCaches();
    void CheckingNetworkForInitDone();
    void Pri_ProcessRequestsDone();

    SERVER_TYPE currentServerType = SERVER_TYPE::DEFAULT;
    std::deque<std::shared_ptr<Request>> finishRequestList;
    bool checkingNetwork = false;
    bool isAlreadyInit = false;
    Signal<> callbackWhenInitDone;
};

} // namespace ct
