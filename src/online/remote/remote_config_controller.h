#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "platform/services/remote_values.h"

namespace ct {

/// Fetches the remote values once a run. If that fails, nobody who waits for them is ever called.
class RemoteConfigController : public Component, public SingleInstance<RemoteConfigController> {
public:
    static bool IsAlreadyFetechedData() { return Instance->isAlreadyFetchedData; }
    static bool HasKey(std::string_view keyName);
    static int32_t GetValueInt(const std::string& keyName);
    static std::string GetValueString(const std::string& keyName);

    /// Runs at once if the values are already here.
    void AddCallbackWhenFetchingDone(Ref<Object> owner, std::function<void()> listener);

private:
    void OnCreated() override { BecomeInstance(); }
    void OnStart() override { FetchDataAsync(); }
    void FetchDataAsync();
    void FetchComplete(platform::FetchStatus status);
    void RecordKeys();

    bool isAlreadyFetchedData = false;
    Signal<> callback;
    std::vector<std::string> keyList;
};

} // namespace ct
