/*
 * Keeps the server's list of timed events as text in the preferences and turns it into event data
 * on demand. Pri_GetValidEvents parses the stored text, drops events that do not apply to this
 * build, settles duplicates and keeps the result in memory for later lookups. GetEventData reads
 * from that result, so it works from the stored list without asking the server.
 */
#include "events/dynamic_events_controller.h"

#include "common/build_info.h"
#include "core/main_game.h"
#include "core/utils/main_game_utils.h"
#include "engine/json/json.h"
#include "engine/templates/component_type.h"
#include "online/server/server_controller.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace ct {

REGISTER_COMPONENT(DynamicEventsController, Component)

namespace {

// Reading and writing share this key; a changed key would leave the stored list behind.
constexpr std::string_view kPayloadKey = "dynamic_events_info";

/// None for an event that is not meant for this game.
std::optional<DynamicEventsData> ReadEvent(const Json& json)
{
    const MainGameUtils& utils = MainGame::Utils();
    const std::string from = json["affect_from_version"].AsText(), to = json["affect_to_version"].AsText();
    const DynamicEventsData event{json["event_id"].AsText(), json["event_type"].AsText(),
        utils.ConvertStringVersionToInt(from), utils.ConvertStringVersionToInt(to),
        {json["date_begin"]["_seconds"].AsLong(), json["date_end"]["_seconds"].AsLong(),
            json["eventComingSoonTotalSecs"].AsInt(), json["eventRewardingTotalSecs"].AsInt()}};
    // A version of 0 is treated as unreadable, so the event is dropped with a warning instead of
    // being compared.
    if (event.FromVersion == 0 || event.ToVersion == 0) {
        Log::Warning("[Tarnik] Version bi sai fromVersion = {}; toVersion = {}", from, to);
        return std::nullopt;
    }
    // The upper bound is inclusive: a build equal to the event's last version still gets it.
    if (json["activated"].AsInt() == 0 || utils.ConvertStringVersionToInt(BuildInfo::BuildVersion) > event.ToVersion)
        return std::nullopt;
    return event;
}

} // namespace

std::string DynamicEventsCacheInfo::DynamicEventsInfo() const
{
    return platform::Current().preferences->Plain().GetString(kPayloadKey);
}

bool DynamicEventsCacheInfo::CheckAndCache(std::string_view eventInfo)
{
    const std::string cached = DynamicEventsInfo();
    if (eventInfo.empty() || (!cached.empty() && cached != eventInfo))
        return false;
    platform::Current().preferences->Plain().SetString(kPayloadKey, eventInfo);
    return true;
}

void DynamicEventsController::OnStart()
{
    // The flag is set only once the server's setup is done; without a server controller it is left
    // alone.
    if (ServerController::Instance)
        ServerController::AddActionAfterInitDone(this, [this] { canGetEventInfoFromServer = true; });
}

void DynamicEventsController::CallbackGetEventsInfo(bool isSuccess, std::string_view infoString)
{
    if (isSuccess && !CacheInfo.CheckAndCache(infoString))
        Pri_GetValidEvents(true);
}

std::optional<DynamicEventsData> DynamicEventsController::GetEventData(std::string_view eventID)
{
    const Events events = Pri_GetValidEvents(false);
    if (const DynamicEventsData* event = events.Find(eventID))
        return *event;
    Log::Warning("EventID {} khong co Valid", eventID);
    return std::nullopt;
}

DynamicEventsController::Events DynamicEventsController::Pri_GetValidEvents(bool isForce)
{
    if (cachedEventDataDictionary && !isForce)
        return *cachedEventDataDictionary;
    // Text that cannot be parsed becomes an empty document and is handled like a missing list.
    const Json payload = Json::Parse(CacheInfo.DynamicEventsInfo()).value_or(Json());
    // The empty result is not kept, so the next call reads the preferences again. A dictionary
    // built earlier also stays in place.
    if (!payload.Has("events"))
        return {};

    std::set<std::string> taken;
    std::map<int32_t, DynamicEventsData> byOrder;
    const std::vector<Json>& listed = payload["events"].Items();
    // Goes from last to first, so of two events with the same ID the one listed later wins and the
    // earlier is skipped. For a shared orderID it is the reverse: the earlier listed one is read
    // later and overwrites. With A:1, B:2, A:3, C:2, C is replaced by B and the first A is
    // dropped, which leaves B and A.
    for (auto json = listed.rbegin(); json != listed.rend(); ++json) {
        const std::optional<DynamicEventsData> event = ReadEvent(*json);
        const int32_t orderID = (*json)["orderID"].AsInt();
        if (event && !taken.insert(event->EventID).second)
            Log::Error("[Tarnik] Duplicate EventID {}", event->EventID);
        else if (event && !byOrder.insert_or_assign(orderID, *event).second)
            Log::Error("[Tarnik] Duplicate orderID {}", orderID);
    }
    Events& events = cachedEventDataDictionary.emplace();
    // The map is sorted by orderID, so events are added in ascending order whatever their place in
    // the list.
    for (const auto& [orderID, event] : byOrder)
        events.Set(event.EventID, event);
    return events;
}

} // namespace ct
