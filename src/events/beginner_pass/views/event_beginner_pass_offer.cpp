/*
 * Finds which offer currently sells the beginner pass and puts its price, discount and remaining
 * time on the widgets it is given. Load takes a snapshot of two offer names, and the display
 * methods look the offers up again by those names, so an unknown name leaves the labels as they
 * were. Buy stands apart from the snapshot: it takes the offer from its caller and routes the
 * outcome through the purchase restore controller.
 */
#include "events/beginner_pass/views/event_beginner_pass_offer.h"

#include "common/g_utils.h"
#include "common/widgets/time_counter.h"
#include "config/offer_tables.h"
#include "events/beginner_pass/event_beginner_manager.h"
#include "framework/text/localization.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/services/services.h"
#include "shop/offers/iap_purchase_restore_controller.h"
#include "shop/offers/offers_controller.h"
#include "shop/offers/pass_offers.h"
#include "shop/offers/purchases.h"

namespace ct {

EventBeginnerPassOffer EventBeginnerPassOffer::Load()
{
    const OffersControllerEventBeginnerPass offers;
    EventBeginnerPassOffer offer;
    offer.currentPackageName = offers.GetLiveEventBeginnerPassOfferName();
    offer.mainPackageName = offers.GetMainEventBeginnerPassPackageName();
    // A sale needs both names and a difference between them. With "a" live and "b" as main it is
    // on; with "a" as both, or with either name empty, it is off.
    offer.isSaleOff = !offer.currentPackageName.empty() && !offer.mainPackageName.empty()
        && offer.currentPackageName != offer.mainPackageName;
    return offer;
}

const OffersInfoConfigLibData* EventBeginnerPassOffer::Current() const
{
    // Null when no offer is live, so callers have to test the result before using it.
    return currentPackageName.empty() ? nullptr : OffersController::GetOfferDataByName(currentPackageName);
}

namespace {

/// The store's price in the player's currency when it has one, else the offer's own in dollars.
std::string PriceOf(const OffersInfoConfigLibData& offer)
{
    const std::optional<platform::StorePrice> price
        = platform::Current().services->payment.Price(offer.AndroidPackageID);
    return price ? GUtils::FormatCurrency(price->amount, price->currencyCode)
                 : Purchases::PriceText(offer.DefaultPrice);
}

} // namespace

void EventBeginnerPassOffer::ShowPrices(std::initializer_list<Label*> prices, Label* oldPrice) const
{
    if (const OffersInfoConfigLibData* current = Current()) {
        for (Label* label : prices) {
            // Null labels are skipped, so a view can pass ones it does not have.
            if (label)
                label->SetText(PriceOf(*current));
        }
    }
    // Looked up apart from the current offer, so the old price can show even when the current
    // offer is not found. isSaleOff is not consulted; the caller decides whether the old price is
    // visible.
    const OffersInfoConfigLibData* main
        = mainPackageName.empty() ? nullptr : OffersController::GetOfferDataByName(mainPackageName);
    if (main && oldPrice)
        oldPrice->SetText(PriceOf(*main));
}

void EventBeginnerPassOffer::ShowSale(Label& badge) const
{
    // The cast drops any fraction, so 29.9 would show as 29.
    if (const OffersInfoConfigLibData* current = Current())
        badge.SetText(Localize("xPercentValue", static_cast<int32_t>(current->IncreasePercentValue)));
}

void EventBeginnerPassOffer::CountDown(TimeCounter& counter, std::function<void()> onEnd) const
{
    const OffersControllerEventBeginnerPass offers;
    // The empty name is tested first, so the offers are not asked about an offer that does not
    // exist.
    if (currentPackageName.empty() || offers.IsBeginnerPassNoExpiredType(currentPackageName))
        return counter.DisableCounter();
    const int64_t remain = offers.GetRemainSecondsFromBeginnerPass(currentPackageName);
    // With no time left the counter is switched off and onEnd is not handed over, so a view opened
    // after the end must not wait for that callback.
    if (remain > 0)
        counter.SetTimeCounter(static_cast<double>(remain), std::move(onEnd));
    else
        counter.DisableCounter();
}

// The test comes before the store is involved, so a player is not charged for a pass that cannot
// be granted. A failed purchase is reported to the restore controller and does not reach
// onGranted.
void EventBeginnerPassOffer::Buy(const OffersInfoConfigLibData& offer, const std::function<void()>& onGranted)
{
    if (!IAPPurchaseRestoreController::CanGrantEventPass(PurchaseFrom::EventPassOldBeginner))
        return Log::Warning("[EventBeginnerPass] {} is not sold once the pass has ended", offer.OfferName);
    Purchases::Buy(
        Purchases::ProductOf(offer, PurchaseFrom::EventPassOldBeginner),
        [&onGranted](const PurchaseItemData& purchase) {
            IAPPurchaseRestoreController::CallbackPurchaseSuccess(purchase);
            onGranted();
        },
        [](const PurchaseItemData& purchase) { IAPPurchaseRestoreController::CallbackPurchaseFailed(purchase); });
}

} // namespace ct
