/*
 * Takes payments and answers what has been bought. Buy waits for the payment service, then either
 * adds a record to the history in the user data or hands the failure to the caller unrecorded.
 * TimesBought and Latest search that same history by product ID.
 */
#include "shop/offers/purchases.h"

#include "config/offer_tables.h"
#include "core/clock/time_controller.h"
#include "core/main_game.h"
#include "data/enums/progression.h"
#include "data/user_data.h"
#include "engine/base/format.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/services/services.h"
#include "progression/quests/main_game_daily_quest.h"
#include "shop/ads/attribution_controller.h"

#include <algorithm>

namespace ct::Purchases {

static RecordList<PurchaseItemData>& History()
{
    return UserData::PurchaseUserData().PurchaseItemList;
}

// The predicate holds a view of the ID, so the caller's string must outlive it.
static auto IsCompleted(std::string_view productID)
{
    return [productID](const auto& purchase) { return purchase->Succeeded() && purchase->ProductID == productID; };
}

Product ProductOf(const OffersInfoConfigLibData& offer, PurchaseFrom from)
{
    // The package ID becomes the ProductID in the history, so lookups must use it and not the
    // offer's name.
    return {offer.OfferName, offer.AndroidPackageID, from, FormatNumber(offer.DefaultPrice)};
}

std::string PriceText(float defaultPrice)
{
    return "$" + FormatNumber(defaultPrice);
}

void Buy(const Product& product, const Callback& onSuccess, const Callback& onFailed)
{
    PurchaseItemData purchase;
    purchase.ProductName = product.Name;
    purchase.ProductID = product.ID;
    purchase.PurchaseFromShop = ToString(product.From);
    // Taken before the payment starts, so time spent paying counts towards any delay measured from
    // the purchase.
    purchase.PurchaseTimestamp = TimeController::GetTimestampFromRealTime();

    const platform::PaymentResult result = platform::Current().services->payment.Buy(product.ID);
    if (!result.isPaid) {
        Log::Info("The purchase of {} failed: {}", product.Name, result.failedReason);
        purchase.FailedReason = result.failedReason;
        if (onFailed)
            onFailed(purchase);
        return;
    }
    purchase.PurchaseStatus = PurchaseItemData::kSuccess;
    History().Add(purchase);
    AttributionController::TrackingTransaction(product.DefaultPrice);
    MainGame::DailyQuest().AddDailyQuestCounter(DAILY_QUEST_CODE::BUY_IAP_SUCCESS, 1);
    // Called without a check, unlike onFailed: an empty onSuccess would throw after the payment is
    // made and recorded.
    onSuccess(purchase);
}

int32_t TimesBought(std::string_view productID)
{
    return static_cast<int32_t>(std::ranges::count_if(History(), IsCompleted(productID)));
}

const PurchaseItemData* Latest(std::string_view productID)
{
    // Searching backwards makes the last matching record win, with no comparison of timestamps.
    // The pointer refers to a record that the history owns.
    const auto found = std::find_if(History().rbegin(), History().rend(), IsCompleted(productID));
    return found == History().rend() ? nullptr : found->get();
}

} // namespace ct::Purchases
