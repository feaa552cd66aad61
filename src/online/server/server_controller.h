#pragma once

#include "data/enums/profile.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "online/server/server_reply.h"

#include <deque>

namespace ct {

class Request;

ENUM(SERVER_TYPE, DEFAULT, LOCAL, DEV, BETA, LIVE, CUSTOM);
ENUM(LINUX_SERVICES_TYPE, UNKNOWN, ADMIN, USER_PROFILE, EVENTS, LEADERBOARD, CLAN, MAIL, Total);

/// The way to the game server, whose addresses are settings. The requests themselves are in services/.
class ServerController : public Component, public SingleInstance<ServerController> {
public:
    static SERVER_TYPE CurrentServerType();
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
    struct Exchange;

    void OnCreated() override { BecomeInstance(); }
    void OnUpdate() override;
    Routine Send(std::shared_ptr<Exchange> exchange);
    static Routine WalkCaches();
    void CheckingNetworkForInitDone();
    void Pri_ProcessRequestsDone();

    std::deque<std::shared_ptr<Exchange>> finishRequestList;
    bool isAlreadyInit = false;
    Signal<> callbackWhenInitDone;
};

} // namespace ct
