#pragma once

#include "platform/services/answer_queue.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>
#include <variant>

namespace ct::platform {

using AnalyticsValue = std::variant<int64_t, double, std::string>;

struct AnalyticsEvent {
    std::string name;
    std::vector<std::pair<std::string, AnalyticsValue>> parameters;
};

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void CheckDependencies(std::function<void(bool available)> done) = 0;
    /// Covers ad storage, analytics storage, ad user data and ad personalisation alike.
    virtual void SetConsent(bool granted) = 0;
    virtual void LogEvent(AnalyticsEvent event) = 0;
};

/// Appends each event to a local file as a line of JSON and sends nothing. Records nothing once consent is denied.
class AnalyticsStandIn final : public Analytics {
public:
    static constexpr size_t kRecentEvents = 1000;
    /// A full file becomes "<name>.old", in place of the one before.
    static constexpr uintmax_t kFileBytes = 512 * 1024;

    bool isAvailable = true;
    std::deque<AnalyticsEvent> recent;

    /// An empty path writes no file.
    AnalyticsStandIn(AnswerQueue& answers, std::filesystem::path file)
        : answers(answers)
        , file(std::move(file))
    {
    }

    void CheckDependencies(std::function<void(bool available)> done) override;
    void SetConsent(bool granted) override { isDenied = !granted; }
    void LogEvent(AnalyticsEvent event) override;

private:
    void Append(const AnalyticsEvent& event) const;

    AnswerQueue& answers;
    std::filesystem::path file;
    bool isDenied = false;
};

} // namespace ct::platform
