/*
 * Keeps remote values in the plain preferences, and its getters read from there rather than from
 * the remote service. When the remote config controller reports a finished fetch, a flag is
 * raised; the next OnUpdate copies the values into the preferences and only then calls the waiting
 * listeners. Until then a reader gets what was cached earlier or, for the text keys, the design
 * table's default.
 */
#include "online/remote/ab_testing_controller.h"

#include "config/param_tables.h"
#include "core/main_game.h"
#include "engine/json/convert.h"
#include "engine/templates/component_type.h"
#include "framework/enum_helpers.h"
#include "online/remote/remote_config_controller.h"
#include "platform/platform.h"
#include "progression/tutorial/tutorial_manager.h"

namespace ct {

REGISTER_COMPONENT(ABTestingController, Component)

namespace {

platform::PreferenceSet& Cache()
{
    return platform::Current().preferences->Plain();
}

// Testing is the one key with a remote name of its own, "ab_testing", cached as
// "cached_ab_testing". WorldMapButton, by contrast, is cached as "cached_WorldMapButton".
std::string RemoteName(ABTestingKey key)
{
    return key == ABTestingKey::Testing ? "ab_testing" : ToString(key);
}

std::string CachedName(ABTestingKey key)
{
    return "cached_" + RemoteName(key);
}

// A key without a row in the table counts as not one-time, so a fetched value replaces its cached
// one.
bool IsOneTime(ABTestingKey key)
{
    const auto* row = RemoteConfigDefaultValue::Instance->Index_RemoteKey.Find(key);
    return row && row->Control == "OneTimeUpdate";
}

/// By name or by number.
template <class E>
E ParseMember(const std::string& text)
{
    E member{};
    FromJson(Json(text), member);
    return member;
}

} // namespace

int32_t ABTestingController::GetABTestingValue()
{
    return Cache().GetInt(CachedName(ABTestingKey::Testing));
}

ABTestingWorldMapState ABTestingController::GetWorldMapButtonParsingValue()
{
    return ParseMember<ABTestingWorldMapState>(GetWorldMapButtonRawValue());
}

ABTestingRevertSceneCase ABTestingController::GetRevertSceneCase()
{
    return ParseMember<ABTestingRevertSceneCase>(GetRevertSceneRawValue());
}

std::string ABTestingController::GetDefaultValueString(ABTestingKey remoteKey)
{
    const auto* row = RemoteConfigDefaultValue::Instance->Index_RemoteKey.Find(remoteKey);
    return row ? row->ValueString : "";
}

// Reading can write: the default of a key that is not one-time is stored when nothing is cached
// yet. A cached empty text counts as nothing and leads to the default again.
std::string ABTestingController::GetCachedValueString(ABTestingKey remoteKey)
{
    if (std::string cached = Cache().GetString(CachedName(remoteKey)); !cached.empty())
        return cached;
    // A one-time key stays free for the first value that the server sends.
    const std::string byDefault = GetDefaultValueString(remoteKey);
    if (!IsOneTime(remoteKey))
        SetCachedValueString(remoteKey, byDefault);
    return byDefault;
}

bool ABTestingController::HasCachedKey(ABTestingKey key)
{
    return Cache().HasKey(CachedName(key));
}

void ABTestingController::SetCachedValueString(ABTestingKey remoteKey, std::string_view valueString)
{
    Cache().SetString(CachedName(remoteKey), valueString);
}

void ABTestingController::SetValueInt(ABTestingKey key, int32_t saveValue)
{
    // Negative numbers are raised to zero, so a remote -3 is stored as 0.
    Cache().SetInt(CachedName(key), std::max(saveValue, 0));
}

void ABTestingController::AddCallbackWhenUpdateDone(Ref<Object> owner, std::function<void()> listener)
{
    if (!listener)
        return;
    if (isAlreadyUpdateData)
        listener();
    else
        callback.Connect(owner, std::move(listener));
}

void ABTestingController::OnStart()
{
    // If the table makes this key one-time, the entry stored here also keeps later remote values
    // out.
    if (MainGame::Tutorial().IsCompleteMainTutorial() && !HasCachedKey(ABTestingKey::RevertScene))
        SetCachedValueString(ABTestingKey::RevertScene, ToString(ABTestingRevertSceneCase::SceneAll));
    // The callback only raises a flag, so the copying happens in OnUpdate even if the fetch was
    // already over and the callback runs at once.
    RemoteConfigController::Instance->AddCallbackWhenFetchingDone(this, [this] { isNeedUpdateData = true; });
}

void ABTestingController::OnUpdate()
{
    if (!std::exchange(isNeedUpdateData, false))
        return;
    UpdateAllDataFromRemoteConfig();
    // Set before the signal goes out, so that a listener that registers another one has it run at
    // once.
    isAlreadyUpdateData = true;
    callback.Emit();
}

void ABTestingController::UpdateAllDataFromRemoteConfig()
{
    // Keys that the fetch did not bring keep their cached value. With "A" cached and "B" fetched,
    // a one-time key stays "A" and another text key becomes "B".
    for (const ABTestingKey key : EnumHelpers<ABTestingKey>::GetValues()) {
        const std::string name = RemoteName(key);
        if (!RemoteConfigController::HasKey(name))
            continue;
        if (key == ABTestingKey::Testing)
            SetValueInt(key, RemoteConfigController::GetValueInt(name));
        else if (!IsOneTime(key) || !HasCachedKey(key))
            SetCachedValueString(key, RemoteConfigController::GetValueString(name));
    }
}

} // namespace ct
