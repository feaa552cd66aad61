/*
 * Fetches named texts from a JSON object over HTTP, or from a preset map, and holds them back
 * until they are activated. Fetch and Await fill one map; Activate copies it over the one that
 * Keys and GetString read. A failed fetch leaves the fetched map alone, so activating after it
 * gives the last good values again. Callbacks run from the answer queue, not inside the call that
 * took them.
 */
#include "platform/services/remote_values.h"

#include "platform/platform.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace ct::platform {
namespace {

constexpr double kTimeoutSeconds = 30;
// Writing a value out again recurses, so its depth must not be the server's choice.
constexpr int kDeepestValue = 64;

std::optional<RemoteValuesStandIn::Values> Parse(const HttpReply& reply)
{
    using Json = nlohmann::ordered_json;
    // With exceptions off, broken text gives a discarded value, which is no object and so is
    // refused below.
    const Json object = Json::parse(reply.body, [](int depth, auto, auto&) { return depth <= kDeepestValue; }, false);
    if (!reply.IsSuccess() || !object.is_object())
        return {};
    RemoteValuesStandIn::Values values;
    for (const auto& [key, value] : object.items())
        values[key] = value.is_string() ? value.get<std::string>() : value.dump();
    return values;
}

} // namespace

int64_t RemoteValues::GetInteger(const std::string& key) const
{
    const std::string text = GetString(key);
    int64_t number = 0;
    const char* end = text.data() + text.size();
    // The whole text must be used up: "12" gives 12, but "12x" stops early and gives 0. A number
    // too big for 64 bits is used up as well, but leaves the initial 0 in place.
    return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

void RemoteValuesStandIn::Fetch(std::function<void(FetchStatus)> done)
{
    const std::string url = platform.settings.Get("remote_values.url");
    if (!served && !url.empty())
        return Await(platform.http->Send({.url = url}), platform.clock->RealSeconds() + kTimeoutSeconds, done);
    answers.Post([this, done] {
        fetched = served.value_or(fetched);
        done(served ? FetchStatus::Success : FetchStatus::Failure);
    });
}

// Looks at the call once per delivery and posts itself again until there is a reply or the
// deadline has passed. This relies on the queue leaving new posts for the next delivery; otherwise
// it would spin inside one.
void RemoteValuesStandIn::Await(std::shared_ptr<HttpCall> call, double deadline, std::function<void(FetchStatus)> done)
{
    answers.Post([=, this] {
        if (!call->reply && platform.clock->RealSeconds() < deadline)
            return Await(call, deadline, done);
        // A reply that is there by now counts, even after the deadline.
        if (!call->reply)
            return done(FetchStatus::Unfinished);
        const auto values = Parse(*call->reply);
        fetched = values.value_or(fetched);
        done(values ? FetchStatus::Success : FetchStatus::Failure);
    });
}

void RemoteValuesStandIn::Activate(std::function<void()> done)
{
    answers.Post([this, done] {
        active = fetched;
        done();
    });
}

std::vector<std::string> RemoteValuesStandIn::Keys() const
{
    std::vector<std::string> keys;
    for (const auto& entry : active)
        keys.push_back(entry.first);
    return keys;
}

std::string RemoteValuesStandIn::GetString(const std::string& key) const
{
    const auto found = active.find(key);
    return found == active.end() ? "" : found->second;
}

} // namespace ct::platform
