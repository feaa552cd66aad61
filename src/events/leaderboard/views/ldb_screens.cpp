/*
 * Holds the two descriptions that let one set of leaderboard screens serve both events, and the
 * steps those screens share. The shared methods keep no state: they ask for the live event, or
 * look the offer up by name, at the moment of the call. A purchase runs from the offer through the
 * check on the event to the shop, whose callback grants the pass and then tells the screen.
 */
#include "events/leaderboard/views/ldb_screens.h"

#include "config/offer_tables.h"
#include "events/leaderboard/event_ldb_beginner_manager.h"
#include "events/leaderboard/event_ldb_fake_manager.h"
#include "online/analytics/analytics_log_tracking.h"
#include "platform/log.h"
#include "shop/offers/iap_purchase_restore_controller.h"
#include "shop/offers/offers_controller.h"
#include "shop/offers/pass_offers.h"
#include "shop/offers/purchases.h"

namespace ct {

// The initialisers must follow the order of the struct's fields. Tracking is a reference without a
// default, so a description that leaves it out does not compile.
const LDBScreens LDBScreens::Beginner{
    .IsBeginner = true,
    .MainView = "EventLDBBeginnerMainUI",
    .EventType = "EVENT_LDB_BEGINNER",
    .Source = PurchaseFrom::EventPassLDBBeginner,
    .ClaimFreeLabel = "Claim Resource Free From Event LDBBeginner",
    .ClaimPremiumLabel = "Claim Resource Premium From Event LDBBeginner",
    .Tracking = AnalyticsLogTracking::TrackingEventLDBBeginner,
    .LiveEvent = [] { return Ref<EventLDBInstance>(EventLDBBeginnerManager::LiveEvent().Get()); },
    // The beginner pass sells the same offers, and so names the same live one.
    .LivePassOffer
    = [] { return OffersController::OffersControllerEventBeginnerPass().GetLiveEventBeginnerPassOfferName(); },
};

const LDBScreens LDBScreens::Seasonal{
    .IsBeginner = false,
    .MainView = "EventLDBFakeMainUI",
    .EventType = "EVENT_LDB_FAKE",
    .Source = PurchaseFrom::EventPassLDBFake,
    .ClaimFreeLabel = "Claim Resource Free From Event LDBFake",
    .ClaimPremiumLabel = "Claim Resource Premium From Event LDBFake",
    .Tracking = AnalyticsLogTracking::TrackingEventLDBFake,
    .LiveEvent = [] { return Ref<EventLDBInstance>(EventLDBFakeManager::LiveEvent().Get()); },
    .LivePassOffer
    = [] { return OffersController::OffersControllerEventLDBFakePass().GetLiveEventLDBFakePassOfferName(); },
};

std::string LDBScreens::LocalizedEventName() const
{
    const Ref<EventLDBInstance> event = LiveEvent();
    return event ? event->GetLocalizedEventName() : std::string();
}

std::string LDBScreens::PriceOfOffer(std::string_view offerName)
{
    const OffersInfoConfigLibData* offer = OffersController::GetOfferDataByName(offerName);
    return offer ? Purchases::PriceText(offer->DefaultPrice) : std::string();
}

void LDBScreens::BuyPass(std::string_view offerName, const std::function<void()>& onBought) const
{
    // An unknown offer ends the call silently, and `onBought` does not run.
    const OffersInfoConfigLibData* offer = OffersController::GetOfferDataByName(offerName);
    if (!offer)
        return;
    // The shop hands the pass to the event only while it runs: after that the player would pay for nothing.
    const Ref<EventLDBInstance> event = LiveEvent();
    // Finding an event is not enough: one that is there but not live is refused as well.
    if (!event || !event->IsLive())
        return Log::Warning("[LDBScreens] The pass of an event that has ended is not sold");
    // `onBought` is copied into the callback, as the caller's function is held here only by
    // reference and may be gone when the purchase completes. The restore controller comes first,
    // so that the screen is told of a pass already granted.
    Purchases::Buy(Purchases::ProductOf(*offer, Source), [onBought](const PurchaseItemData& purchase) {
        IAPPurchaseRestoreController::CallbackPurchaseSuccess(purchase);
        if (onBought)
            onBought();
    });
}

} // namespace ct
