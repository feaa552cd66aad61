/*
 * Fetches the remote values at the start, activates them and records their keys. Control runs from
 * FetchDataAsync through FetchComplete to RecordKeys, which marks the data as fetched and calls
 * the waiting listeners; a fetch that did not succeed stops before that. HasKey answers from the
 * recorded list and is false until then, while the value getters ask the service directly.
 */
#include "online/remote/remote_config_controller.h"

#include "engine/base/numbers.h"
#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "online/remote/ab_testing_controller.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/services/services.h"

namespace ct {

REGISTER_COMPONENT(RemoteConfigController, Component)

static platform::RemoteValues& Service()
{
    return platform::Current().services->remoteValues;
}

static bool IsLeftOutOfLog(std::string_view key)
{
    using enum ABTestingKey;
    return std::ranges::any_of(std::array{Testing, EventBeginner, EventBeginnerV2, OfferOptimization},
        [key](ABTestingKey quiet) { return key == ToString(quiet); });
}

bool RemoteConfigController::HasKey(std::string_view keyName)
{
    return std::ranges::count(Instance->keyList, keyName) > 0;
}

int32_t RemoteConfigController::GetValueInt(const std::string& keyName)
{
    return Saturate<int32_t>(Service().GetInteger(keyName));
}

std::string RemoteConfigController::GetValueString(const std::string& keyName)
{
    return Service().GetString(keyName);
}

void RemoteConfigController::AddCallbackWhenFetchingDone(Ref<Object> owner, std::function<void()> listener)
{
    if (!listener)
        return;
    if (isAlreadyFetchedData)
        listener();
    else
        callback.Connect(owner, std::move(listener));
}

void RemoteConfigController::FetchDataAsync()
{
    // The answer can come after this component is gone, so the callback tests its reference before
    // using it.
    Service().Fetch([self = Ref(this)](platform::FetchStatus status) {
        if (self)
            self->FetchComplete(status);
    });
}

void RemoteConfigController::FetchComplete(platform::FetchStatus status)
{
    if (status == platform::FetchStatus::Unfinished)
        return Log::Error("Retrieval hasn't finished.");
    if (status != platform::FetchStatus::Success)
        return Log::Error("{} was unsuccessful\n{}: {}", "FetchComplete", "LastFetchStatus", "Failure");
    // The keys are recorded only from the activation's own callback, so listeners are not called
    // between the fetch and the activation.
    Service().Activate([self = Ref(this)] {
        if (self)
            self->RecordKeys();
    });
}

void RemoteConfigController::RecordKeys()
{
    Log::Error("[Tarnik-DebugRemoteConfig]=================== Begin");
    Log::Error("[Tarnik-DebugRemoteConfig]Remote data loaded and ready for use. Last fetch time {}.", Time::Real());
    keyList = Service().Keys();
    int count = 0;
    // A key left out of the log stays in keyList, so HasKey still finds it. The counter advances
    // only for printed keys: with the second of three left out, the lines are numbered 1 and 2.
    for (const std::string& key : keyList) {
        if (!IsLeftOutOfLog(key))
            Log::Error("{}.[{}] = {}", ++count, key, GetValueString(key));
    }
    Log::Error("[Tarnik-DebugRemoteConfig]=================== End");
    // The key list must be filled and this flag set before the signal goes out, since listeners
    // call HasKey and may register further listeners.
    isAlreadyFetchedData = true;
    callback.Emit();
}

} // namespace ct
