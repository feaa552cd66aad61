/*
 * Records analytics events in place of a real service. Unless denied, each event is appended to a
 * file, if one is set, and kept in a short list of recent ones.
 */
#include "platform/services/analytics.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace ct::platform {

void AnalyticsStandIn::CheckDependencies(std::function<void(bool)> done)
{
    answers.Post([this, done] { done(isAvailable); });
}

void AnalyticsStandIn::LogEvent(AnalyticsEvent event)
{
    if (isDenied)
        return;
    // Comes before the move below, which empties `event`.
    if (!file.empty())
        Append(event);
    recent.push_back(std::move(event));
    if (recent.size() > kRecentEvents)
        recent.pop_front();
}

void AnalyticsStandIn::Append(const AnalyticsEvent& event) const
{
    using Json = nlohmann::ordered_json;
    Json parameters = Json::object();
    for (const auto& [name, value] : event.parameters)
        parameters[name] = std::visit([](const auto& held) { return Json(held); }, value);
    const Json line{{"event", event.name}, {"parameters", parameters}};

    std::error_code error;
    // A missing file sets `error` and is left alone. The size is checked before writing, so the
    // last line may pass the limit; a full file then replaces the earlier ".old" one.
    if (std::filesystem::file_size(file, error) >= kFileBytes && !error)
        std::filesystem::rename(file, file.string() + ".old", error);
    // One object a line. Invalid UTF-8 is replaced, where the default handler would throw.
    std::ofstream(file, std::ios::app) << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n';
}

} // namespace ct::platform
