#pragma once

#include "platform/services/answer_queue.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace ct::platform {

struct HttpCall;
struct Platform;

/// How a fetch ended: unfinished when no answer came in time.
enum class FetchStatus { Success, Failure, Unfinished };

/// Values that can be changed without a new release. Fetched values are read only once they are activated.
class RemoteValues {
public:
    virtual ~RemoteValues() = default;

    /// Always fetches anew.
    virtual void Fetch(std::function<void(FetchStatus status)> done) = 0;
    virtual void Activate(std::function<void()> done) = 0;
    virtual std::vector<std::string> Keys() const = 0;
    /// Empty for an unknown key.
    virtual std::string GetString(const std::string& key) const = 0;

    /// 0 for a value that is no whole number.
    int64_t GetInteger(const std::string& key) const;
};

/// Gets one JSON object from the setting remote_values.url; members that are not texts are read as their JSON.
/// With no address the fetch fails.
class RemoteValuesStandIn final : public RemoteValues {
public:
    using Values = std::map<std::string, std::string>;

    std::optional<Values> served; ///< When set, a fetch gets these and asks nobody.

    RemoteValuesStandIn(AnswerQueue& answers, Platform& platform)
        : answers(answers)
        , platform(platform)
    {
    }

    void Fetch(std::function<void(FetchStatus status)> done) override;
    void Activate(std::function<void()> done) override;
    std::vector<std::string> Keys() const override;
    std::string GetString(const std::string& key) const override;

private:
    void Await(std::shared_ptr<HttpCall> call, double deadline, std::function<void(FetchStatus)> done);

    AnswerQueue& answers;
    Platform& platform;
    Values fetched;
    Values active;
};

} // namespace ct::platform
