#pragma once

#include "data/enums/shop.h"
#include "events/leaderboard/event_ldb_instance.h"

namespace ct {

namespace AnalyticsLogTracking {
struct LeaderboardTracking;
}

/// What sets the screens of the two leaderboard events apart; everything else they share.
struct LDBScreens {
    bool IsBeginner = false;
    /// The event's main screen, which the panels inside it talk to.
    const char* MainView = "";
    /// The event's kind, as the pass dialog is told it.
    const char* EventType = "";
    PurchaseFrom Source = PurchaseFrom::Unknown;
    const char* ClaimFreeLabel = "";
    const char* ClaimPremiumLabel = "";
    const AnalyticsLogTracking::LeaderboardTracking& Tracking;
    Ref<EventLDBInstance> (*LiveEvent)();
    /// The live offer that sells the event's pass, or the empty text.
    std::string (*LivePassOffer)();

    static const LDBScreens Beginner;
    static const LDBScreens Seasonal;

    std::string LocalizedEventName() const;
    /// "$4.99", or the empty text when there is no such offer.
    static std::string PriceOfOffer(std::string_view offerName);
    /// Buys the pass only while its event can still be given it. `onBought` runs once it has been granted.
    void BuyPass(std::string_view offerName, const std::function<void()>& onBought) const;
};

} // namespace ct
