/*
 * Passes consent, purchases and ad revenue on to the attribution service. OnStart starts that
 * service once, while the consent and tracking methods are static and go straight to it, so they
 * need no instance.
 */
#include "shop/ads/attribution_controller.h"

#include "common/build_info.h"
#include "engine/base/run_static.h"
#include "engine/templates/component_type.h"
#include "platform/platform.h"
#include "platform/services/services.h"

namespace ct {

REGISTER_COMPONENT(AttributionController, Component)

constexpr bool kIsTestBuild
    = BuildInfo::BuildFlavorType == BUILD_FLAVOR_TYPE::DEV || BuildInfo::BuildFlavorType == BUILD_FLAVOR_TYPE::BETA;

static RunStatic<bool> isAlreadyInit;

static platform::Attribution& Service()
{
    return platform::Current().services->attribution;
}

void AttributionController::OnStart()
{
    // The flag belongs to the file and not to the component, so another controller starting later
    // does not run Init again.
    if (!std::exchange(*isAlreadyInit, true))
        Init();
}

void AttributionController::Init()
{
    Service().Start(platform::Current().settings.Get("attribution.developer_key"), kIsTestBuild);
}

void AttributionController::SetAttributionConsent(bool isGDPR, bool hasConsent)
{
    // The answer in hasConsent counts only under GDPR, where it fills both remaining fields.
    // Elsewhere a default consent is sent.
    Service().SetConsent(
        isGDPR ? platform::AttributionConsent{true, hasConsent, hasConsent} : platform::AttributionConsent{});
}

void AttributionController::TrackingTransaction(const std::string& price)
{
    // The price goes out unchanged and labelled as USD, so the caller has to pass a dollar amount.
    if (!kIsTestBuild)
        Service().SendEvent(
            {"attr_purchase", {{"attr_currency", "USD"}, {"attr_revenue", price}, {"attr_quantity", "1"}}});
}

void AttributionController::TrackingAdRevenue(const platform::AdImpression& impression)
{
    if (kIsTestBuild)
        return;
    // An impression without revenue is reported as 0 and not dropped.
    Service().LogAdRevenue({.network = impression.network,
        .mediation = "adMediation",
        .currency = "USD",
        .revenue = impression.revenue.value_or(0),
        .values = {{"country", impression.country}, {"ad_unit", impression.unitId}, {"ad_type", impression.format},
            {"placement", impression.placement}}});
}

} // namespace ct
