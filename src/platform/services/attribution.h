#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ct::platform {

using AttributionValues = std::vector<std::pair<std::string, std::string>>;

struct AttributionConsent {
    bool isUnderGdpr = false;
    bool dataUsage = false;
    bool adPersonalization = false;
};

struct AttributionEvent {
    std::string name;
    AttributionValues values;
};

struct AdRevenue {
    std::string network;
    std::string mediation;
    std::string currency;
    double revenue = 0;
    AttributionValues values;
};

/// Tells whoever brought the player in what the player earned them.
class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void Start(const std::string& developerKey, bool debug) = 0;
    virtual void SetConsent(AttributionConsent consent) = 0;
    virtual void SendEvent(AttributionEvent event) = 0;
    virtual void LogAdRevenue(AdRevenue revenue) = 0;
};

/// Only records.
class AttributionStandIn final : public Attribution {
public:
    int starts = 0;
    bool isDebug = false;
    // Empty until SetConsent is called, so "never told" differs from a consent of all false. A
    // later call replaces the earlier one.
    std::optional<AttributionConsent> consent;
    std::vector<AttributionEvent> events;
    std::vector<AdRevenue> revenues;

    void Start(const std::string&, bool debug) override
    {
        ++starts;
        isDebug = debug;
    }
    void SetConsent(AttributionConsent given) override { consent = given; }
    void SendEvent(AttributionEvent event) override { events.push_back(std::move(event)); }
    void LogAdRevenue(AdRevenue revenue) override { revenues.push_back(std::move(revenue)); }
};

} // namespace ct::platform
