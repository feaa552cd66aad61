#pragma once

#include "engine/base/signal.h"
#include "engine/reflect/enum.h"
#include "engine/scene/component.h"

namespace ct {

/// `Testing` is a number; the others are texts, known remotely by these names.
ENUM(ABTestingKey, Testing, EventBeginner, CountrySegments, EventBeginnerV2, OfferOptimization, EventLDBFakePass,
    WorldMapButton, RevertScene);
ENUM(ABTestingWorldMapState, HideFromStart, ShowFromStart);
ENUM(ABTestingRevertSceneCase, SceneSplit, SceneAll);

/// Remote values that outlast the run: each is the last one fetched, or else the design table's default.
/// A "OneTimeUpdate" key keeps the first value that it is ever sent.
class ABTestingController : public Component, public SingleInstance<ABTestingController> {
public:
    static int32_t GetABTestingValue();
    static std::string GetEventBeginnerValue() { return GetCachedValueString(ABTestingKey::EventBeginner); }
    static std::string GetCountrySegmentsValue() { return GetCachedValueString(ABTestingKey::CountrySegments); }
    static std::string GetEventBeginnerV2Value() { return GetCachedValueString(ABTestingKey::EventBeginnerV2); }
    static std::string GetOfferOptimizationValue() { return GetCachedValueString(ABTestingKey::OfferOptimization); }
    static std::string GetEventLDBFakePassValue() { return GetCachedValueString(ABTestingKey::EventLDBFakePass); }
    static std::string GetWorldMapButtonRawValue() { return GetCachedValueString(ABTestingKey::WorldMapButton); }
    static std::string GetRevertSceneRawValue() { return GetCachedValueString(ABTestingKey::RevertScene); }
    static ABTestingWorldMapState GetWorldMapButtonParsingValue();
    static ABTestingRevertSceneCase GetRevertSceneCase();

    static std::string GetDefaultValueString(ABTestingKey remoteKey);
    static std::string GetCachedValueString(ABTestingKey remoteKey);
    static bool HasCachedKey(ABTestingKey key);
    static void SetCachedValueString(ABTestingKey remoteKey, std::string_view valueString);
    static void SetValueInt(ABTestingKey key, int32_t saveValue);

    /// Whether this run's remote values have been taken over.
    static bool IsAlreadyUpdateData() { return Instance->isAlreadyUpdateData; }
    /// Runs at once if they have.
    void AddCallbackWhenUpdateDone(Ref<Object> owner, std::function<void()> listener);

private:
    void OnCreated() override { BecomeInstance(); }
    void OnStart() override;
    void OnUpdate() override;
    static void UpdateAllDataFromRemoteConfig();

    Signal<> callback;
    bool isNeedUpdateData = false;
    bool isAlreadyUpdateData = false;
};

} // namespace ct
