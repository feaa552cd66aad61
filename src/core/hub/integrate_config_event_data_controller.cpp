/*
 * Keeps, for each source, the tables it has laid over the live ones, and rebuilds a live table
 * from its original whenever that list changes. The three public shorthands lead to
 * CalculateAndApplyEventDataConfig, which records the layer and calls Replay. Replay puts the
 * original back and applies the recorded layers of that class again, source by source. Removal
 * takes two steps: a request queues the source, and a later call replays its tables without it and
 * then drops it.
 */
#include "core/hub/integrate_config_event_data_controller.h"

#include "engine/templates/component_type.h"
#include "platform/log.h"

#include <algorithm>

namespace ct {
namespace {

// Compares the dynamic types, so two different objects of one table class count as the same table.
bool IsSameClass(const BaseConfig& a, const BaseConfig& b)
{
    return typeid(a) == typeid(b);
}

// A kind other than these three changes nothing.
void Apply(BaseConfig& layer, TYPE_INTEGRATE_DATA kind)
{
    if (kind == TYPE_INTEGRATE_DATA::ADDIN)
        layer.AddInData();
    else if (kind == TYPE_INTEGRATE_DATA::MERGE)
        layer.Merge();
    else if (kind == TYPE_INTEGRATE_DATA::OVERRIDE)
        layer.OverrideData();
}

} // namespace

REGISTER_COMPONENT(IntegrateConfigEventDataController, Component)

void IntegrateConfigEventDataController::OnCreated()
{
    BecomeInstance();
}

void IntegrateConfigEventDataController::OverrideData(const BaseConfigPtr& baseConfig, std::string_view eventID)
{
    CalculateAndApplyEventDataConfig(baseConfig, eventID, TYPE_INTEGRATE_DATA::OVERRIDE);
}

void IntegrateConfigEventDataController::MergeData(const BaseConfigPtr& baseConfig, std::string_view eventID)
{
    CalculateAndApplyEventDataConfig(baseConfig, eventID, TYPE_INTEGRATE_DATA::MERGE);
}

void IntegrateConfigEventDataController::AddInData(const BaseConfigPtr& baseConfig, std::string_view eventID)
{
    CalculateAndApplyEventDataConfig(baseConfig, eventID, TYPE_INTEGRATE_DATA::ADDIN);
}

void IntegrateConfigEventDataController::CalculateAndApplyEventDataConfig(
    const BaseConfigPtr& baseData, std::string_view eventID, TYPE_INTEGRATE_DATA typeIntegrate)
{
    if (!baseData)
        return Log::Error("Config {} tu {} bi null roi kia", typeIntegrate, eventID);
    // Rebuilds the live table without this source's layers. The record of the source in
    // listEventData is left as it is.
    if (typeIntegrate == TYPE_INTEGRATE_DATA::DELETE)
        return Replay(*baseData, eventID);

    // A new source goes to the end, and its place there decides when its layers are applied in a
    // replay.
    auto source = std::ranges::find(listEventData, eventID, &EventDataConfigIntegrate::EventID);
    if (source == listEventData.end())
        source = listEventData.insert(source, {std::string(eventID), {}});

    auto& layers = source->ListBaseConfigData;
    const auto known = std::ranges::find_if(layers, [&](const BaseConfigEventData& layer) {
        return layer.TypeIntegrate == typeIntegrate && IsSameClass(*layer.BaseData, *baseData);
    });
    if (known != layers.end()) {
        // The same kind of layer for the same class is replaced in its old place, so it is not
        // applied twice and keeps its turn among the others. The replay then applies the new data.
        known->BaseData = baseData;
        return Replay(*baseData);
    }
    // This must come before the push. On the first layer of a class it copies the untouched live
    // table, and if the new layer were already listed, it would be applied here and once more
    // below.
    Replay(*baseData);
    layers.push_back({baseData, typeIntegrate});
    Apply(*baseData, typeIntegrate);
}

void IntegrateConfigEventDataController::Replay(const BaseConfig& table, std::optional<std::string_view> leftOut)
{
    CachedAndRestoreOriginalConfig(table);
    for (const EventDataConfigIntegrate& source : listEventData) {
        // An empty leftOut equals no ID, so by default no source is skipped.
        if (source.EventID == leftOut)
            continue;
        for (const BaseConfigEventData& layer : source.ListBaseConfigData) {
            if (IsSameClass(*layer.BaseData, table))
                Apply(*layer.BaseData, layer.TypeIntegrate);
        }
    }
}

// The first call for a class copies the live table; later calls write that copy back. Callers must
// therefore come here before they apply the first layer.
void IntegrateConfigEventDataController::CachedAndRestoreOriginalConfig(const BaseConfig& table)
{
    for (const BaseConfigPtr& original : originals) {
        if (IsSameClass(*original, table))
            return original->OverrideData();
    }
    originals.push_back(table.CreateEmpty());
    originals.back()->CloneInstanceData();
}

void IntegrateConfigEventDataController::RequestRemoveEventDataConfig(std::string_view eventID)
{
    auto& queue = listEventIdRequestRemoveDataConfig;
    if (!eventID.empty() && std::ranges::find(queue, eventID) == queue.end())
        queue.emplace_back(eventID);
}

void IntegrateConfigEventDataController::RemoveRequestEventDataConfig()
{
    // The queue is emptied before the work starts, so a request made meanwhile waits for the next
    // call.
    for (const std::string& eventID : std::exchange(listEventIdRequestRemoveDataConfig, {})) {
        const auto source = std::ranges::find(listEventData, eventID, &EventDataConfigIntegrate::EventID);
        if (source == listEventData.end())
            continue;
        // The source is still in the list while its own layers are walked, so Replay has to be
        // told to skip it. With A and B over one table, removing A leaves the original with B
        // applied.
        for (const BaseConfigEventData& layer : source->ListBaseConfigData)
            Replay(*layer.BaseData, eventID);
        listEventData.erase(source);
        // The next layers then start from the live tables as they are by that time.
        if (listEventData.empty())
            originals.clear();
    }
}

} // namespace ct
