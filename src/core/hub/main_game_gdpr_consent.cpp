/*
 * Asks the platform service for ad consent in two steps, where the answer to the information
 * update opens the form. If the form ends without an error, the result goes to ads, attribution
 * and analytics. Success and failure both end in Continue, which releases whoever waits, but after
 * a failure none of the three is told anything.
 */
#include "core/hub/main_game_gdpr_consent.h"

#include "engine/templates/component_type.h"
#include "online/analytics/analytics_log_tracking.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/services/services.h"
#include "shop/ads/ad_mediation_manager.h"
#include "shop/ads/attribution_controller.h"

namespace ct {

using platform::ConsentStatus;

REGISTER_COMPONENT(MainGameGDPRConsent, Component)

static platform::Consent& Service()
{
    return platform::Current().services->consent;
}

void MainGameGDPRConsent::RequestConsentInfo(std::function<void()> callback)
{
    Log::Info("GDPR Requesting Consent Info...");
    callbackConsent = std::move(callback);
    // The answer may come after this component is gone, so the lambda holds a Ref and tests it
    // first.
    Service().Update(false, [self = Ref(this)](const std::optional<std::string>& error) {
        if (self)
            self->OnConsentInfoUpdated(error);
    });
}

void MainGameGDPRConsent::OnConsentInfoUpdated(const std::optional<std::string>& consentError)
{
    if (consentError) {
        Log::Error("Error when info updated: {}", *consentError);
        return Continue();
    }
    // Read before the form is shown, since the player's answer can move the status on from
    // Required.
    const bool isGDPR = Service().Status() == ConsentStatus::Required;
    Service().ShowFormIfRequired([self = Ref(this), isGDPR](const std::optional<std::string>& error) {
        if (self)
            self->OnFormEnded(error, isGDPR);
    });
}

void MainGameGDPRConsent::OnFormEnded(const std::optional<std::string>& formError, bool isGDPR)
{
    if (formError) {
        Log::Error("Error when show form consent: {}", *formError);
        return Continue();
    }
    // The status value is the index, so the names must keep the order of ConsentStatus.
    static constexpr std::string_view kStatusNames[] = {"Unknown", "NotRequired", "Required", "Obtained"};
    Log::Info("GDPR Final ConsentStatus: {}", kStatusNames[static_cast<size_t>(Service().Status())]);

    const bool hasConsent = Service().CanRequestAds();
    AdMediationManager::SetAdMediationConsent(hasConsent);
    AttributionController::SetAttributionConsent(isGDPR, hasConsent);
    AnalyticsLogTracking::SetAnalyticsConsent(hasConsent);
    Continue();
}

void MainGameGDPRConsent::Continue()
{
    // The member is emptied before the call, so a callback runs once and may itself start a new
    // request.
    if (const auto callback = std::exchange(callbackConsent, {}))
        callback();
}

bool MainGameGDPRConsent::HasShowGDPRConsentReset() const
{
    const ConsentStatus status = Service().Status();
    return status == ConsentStatus::Required || status == ConsentStatus::Obtained;
}

void MainGameGDPRConsent::ResetGDPRConsentAndShowAgain()
{
    Service().Reset();
    // With an empty callback Continue has nothing to run, so asking again does not repeat the
    // start-up.
    RequestConsentInfo({});
}

} // namespace ct
