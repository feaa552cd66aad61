#pragma once

#include "engine/reflect/enum.h"
#include "engine/scene/component.h"
#include "framework/base_config.h"

#include <optional>

namespace ct {

ENUM(TYPE_INTEGRATE_DATA, UNKNOWN, ORIGINAL, ADDIN, MERGE, OVERRIDE, DELETE, Total);

/// Lays a city's or an event's tables over the live ones, and takes them off again. A live table is always what it
/// was before its first layer, with the layers of all sources applied in the order in which the sources came.
class IntegrateConfigEventDataController : public Component, public SingleInstance<IntegrateConfigEventDataController> {
public:
    void OverrideData(const BaseConfigPtr& baseConfig, std::string_view eventID);
    void MergeData(const BaseConfigPtr& baseConfig, std::string_view eventID);
    void AddInData(const BaseConfigPtr& baseConfig, std::string_view eventID);
    void CalculateAndApplyEventDataConfig(
        const BaseConfigPtr& baseData, std::string_view eventID, TYPE_INTEGRATE_DATA typeIntegrate);

    /// Only queues the source; RemoveRequestEventDataConfig removes all that are queued.
    void RequestRemoveEventDataConfig(std::string_view eventID);
    void RemoveRequestEventDataConfig();

private:
    struct BaseConfigEventData {
        BaseConfigPtr BaseData;
        TYPE_INTEGRATE_DATA TypeIntegrate;
    };
    struct EventDataConfigIntegrate {
        std::string EventID;
        std::vector<BaseConfigEventData> ListBaseConfigData;
    };

    void OnCreated() override;
    void CachedAndRestoreOriginalConfig(const BaseConfig& table);
    void Replay(const BaseConfig& table, std::optional<std::string_view> leftOut = {});

    std::vector<BaseConfigPtr> originals; // one for each class that has been layered
    std::vector<EventDataConfigIntegrate> listEventData;
    std::vector<std::string> listEventIdRequestRemoveDataConfig;
};

} // namespace ct
