/*
 * Turns a purchase record into goods. The source stored in the record picks the routine: currency,
 * packs and popup offers look up their table row by ProductName, add the goods through Goods and
 * end in Conclude, which saves, shows them and refreshes the UI. Event passes take another way, as
 * the live event itself records the purchase. Failures are reported for passes alone and change
 * nothing. The table row must be found before anything is granted, and changes to player data must
 * come before the save.
 */
#include "shop/offers/iap_purchase_restore_controller.h"

#include "config/offer_tables.h"
#include "config/shop_tables.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/utils/main_game_utils.h"
#include "events/beginner_pass/event_beginner_manager.h"
#include "events/leaderboard/event_ldb_beginner_manager.h"
#include "events/leaderboard/event_ldb_fake_manager.h"
#include "framework/enum_helpers.h"
#include "framework/views/view_manager.h"
#include "online/analytics/analytics_log_tracking.h"
#include "platform/log.h"
#include "progression/world_map/world_map_controller.h"
#include "shop/offers/goods.h"
#include "shop/offers/offers_controller.h"
#include "shop/offers/purchases.h"

namespace ct {

namespace {

using namespace AnalyticsLogTracking;
using Resources = IAPPurchaseRestoreController::Resources;

constexpr float kShopRefreshDelay = 1;

PurchaseFrom SourceOf(const PurchaseItemData& purchase)
{
    return EnumHelpers<PurchaseFrom>::Convert(purchase.PurchaseFromShop);
}

// Hands the row back unchanged, null included, so a lookup can be wrapped in place. The caller
// still has to test the result.
template <class Row>
const Row* LogIfMissing(const Row* row, const PurchaseItemData& purchase)
{
    if (!row)
        Log::Error("{} was bought, but is in no table", purchase.ProductName);
    return row;
}

const OffersController::Offer* OfferOf(const PurchaseItemData& purchase)
{
    return LogIfMissing(OffersController::GetOfferDataByName(purchase.ProductName), purchase);
}

// The row holds its group as text, so the enum is turned into text for the comparison. Offers of
// other groups get no mark here.
void MarkAsBought(const OffersController::Offer& offer)
{
    if (offer.OfferGroup == ToString(OFFERS_GROUP::OFFER_STARTER))
        OffersController::OffersControllerStarterPack().SetBuyStarterPackage(offer.OfferName);
    else if (offer.OfferGroup == ToString(OFFERS_GROUP::OFFERS_SKIP_ADS))
        OffersController::OffersControllerSkipAdsPack().SetBuySkipAdsPackage();
}

// Call it after the goods and any bought marks are in place, as the save takes in only what has
// been changed by then. The display and the refresh follow the save.
void Conclude(const std::string& productName, const Resources& granted)
{
    MainGame::Utils().SaveGame(true);
    MainGame::Utils().ShowResourceReceiver(granted);
    ViewManager::SendEvent("GameplayMainUI", "REFRESH_OFFER_WHEN_PURCHASE_SUCCESS", productName);
}

// `source` is a format string: "Offer Beginner productID {0}" with the ID "p1" is reported as
// "Offer Beginner productID p1". The goods are granted as the tables list them, without the
// substitutes that GrantShopPack makes for owned items.
void GrantAsListed(const PurchaseItemData& purchase, std::string_view source)
{
    const Resources goods = OffersController::GetResourcesList(purchase.ProductName, true);
    Goods::Grant(goods, Format(source, purchase.ProductID));
    Conclude(purchase.ProductName, goods);
}

// A pack may have no reward group; an empty name then gives an empty list without a lookup.
Resources CurrencyRewards(const std::string& groupName)
{
    return groupName.empty() ? Resources()
                             : Goods::Of(ShopCurrencyRewardsConfig::Instance->Group_GroupName.Find(groupName));
}

/// Calls `use` with the live event whose pass that source sells, and with how it reports, if it still takes passes.
void WithLeaderboardEvent(PurchaseFrom source, auto&& use)
{
    using enum EVENT_STATUS;
    if (source == PurchaseFrom::EventPassLDBBeginner) {
        if (auto event = EventLDBBeginnerManager::LiveEvent(); event && event->IsLive())
            use(*event, TrackingEventLDBBeginner);
    } else if (source == PurchaseFrom::EventPassLDBFake) {
        auto event = EventLDBFakeManager::LiveEvent();
        // A missing event counts as UNKNOWN, which is none of the accepted states, so the pointer
        // is followed only when there is an event. Passes are accepted before the start and during
        // rewarding too, not just while the event is active.
        const EVENT_STATUS status = event ? event->GetEventStatus(false) : UNKNOWN;
        if (status == EVENT_COMING_SOON || status == EVENT_ACTIVATING || status == EVENT_REWARDING)
            use(*event, TrackingEventLDBFake);
    }
}

// Kept apart from WithLeaderboardEvent because `use` gets no tracking object here. The two helpers
// answer to different sources, so callers run both one after the other and at most one of them
// calls back.
void WithBeginnerEvent(PurchaseFrom source, auto&& use)
{
    auto event = EventBeginnerManager::LiveEvent();
    if (source == PurchaseFrom::EventPassOldBeginner && event && event->IsLive())
        use(*event);
}

} // namespace

void IAPPurchaseRestoreController::CallbackPurchaseSuccess(const PurchaseItemData& purchaseItemData)
{
    using enum PurchaseFrom;
    switch (SourceOf(purchaseItemData)) {
    case ShopCurrency: return ProcessSuccessFromShopCurrency(purchaseItemData);
    case ShopPack: return ProcessSuccessFromShopPack(purchaseItemData);
    case PopupStarterPack: return ProcessSuccessFromStarterPack(purchaseItemData);
    case PopupOffer: return ProcessSuccessFromPopupOffer(purchaseItemData);
    case EventPassOldBeginner:
    case EventPassLDBBeginner:
    case EventPassLDBFake: return ProcessSuccessFromEventPass(purchaseItemData);
    case Unknown:
    case ShopItem:
        Log::Error(
            "Chua Support Restore Purchase from {0}. Dev can phai viet them!!!!", purchaseItemData.PurchaseFromShop);
    }
}

// Runs the helpers that the grant itself uses, with callbacks that just set a flag, so the check
// and the grant follow one rule. Sources that are not passes give false. The answer holds for the
// moment of the call, since an event can end later.
bool IAPPurchaseRestoreController::CanGrantEventPass(PurchaseFrom source)
{
    bool takesPasses = false;
    WithLeaderboardEvent(source, [&](auto&, const LeaderboardTracking&) { takesPasses = true; });
    WithBeginnerEvent(source, [&](auto&) { takesPasses = true; });
    return takesPasses;
}

void IAPPurchaseRestoreController::CallbackPurchaseFailed(const PurchaseItemData& purchaseItemData)
{
    ProcessFailFromEventPass(purchaseItemData);
}

void IAPPurchaseRestoreController::ProcessSuccessFromShopCurrency(const PurchaseItemData& purchase)
{
    const auto* pack = LogIfMissing(ShopCurrencyConfig::Instance->Index_PackName.Find(purchase.ProductName), purchase);
    if (!pack)
        return;
    // The purchase at hand must be counted already: a count of 1 means the first time and gives
    // main and bonus rewards, a count of 2 gives the main ones alone. The count goes by ProductID,
    // the row by ProductName.
    const bool isFirst = Purchases::TimesBought(purchase.ProductID) == 1;
    const Resources goods = isFirst ? ShopCurrencyGetRewardsFull(*pack) : ShopCurrencyGetRewardsMain(*pack);
    Goods::Grant(goods, "Currency Item");
    Conclude(purchase.ProductName, goods);
    ViewManager::SendEvent("ShopMain", "REFRESH_SHOP_CURRENCY");
}

void IAPPurchaseRestoreController::ProcessSuccessFromShopPack(const PurchaseItemData& purchase)
{
    if (const auto* offer = OfferOf(purchase)) {
        GrantShopPack(*offer);
        // The delay is only sent along as the event's argument; nothing waits here.
        ViewManager::SendEvent("ShopMain", "REFRESH_SHOP_PACK_ITEM_WITH_DELAY", kShopRefreshDelay);
    }
}

// Takes the offer's row instead of a purchase record, so it can also be called where there is no
// such record.
void IAPPurchaseRestoreController::GrantShopPack(const OffersInfoConfigLibData& offer)
{
    Resources goods;
    {
        // The scope covers the substitution as well as the grant, so both work on the same
        // restaurant. It ends before the merge and the save, which is why `goods` is declared
        // outside the block.
        const UserResourceManager::ForceMainScope inMainRestaurant(MainGame::UserResourceManager());
        goods = OffersController::GetListReplacedResources(offer.OfferName, true);
        Goods::Grant(goods, "Shop Package by IAP");
    }
    // Has to precede Conclude, so that its save includes the merge and the bought mark.
    WorldMapController::MergeFacilityEventToStore(true);
    MarkAsBought(offer);
    Conclude(offer.OfferName, goods);
}

void IAPPurchaseRestoreController::ProcessSuccessFromStarterPack(const PurchaseItemData& purchase)
{
    if (const auto* offer = OfferOf(purchase)) {
        // Marked before the grant because GrantAsListed ends with the save, which must include the
        // mark.
        MarkAsBought(*offer);
        GrantAsListed(purchase, "Offer Beginner productID {0}");
    }
}

void IAPPurchaseRestoreController::ProcessSuccessFromPopupOffer(const PurchaseItemData& purchase)
{
    // The row serves only as proof that the offer exists; the goods are looked up by name. No
    // bought mark is set on this path.
    if (OfferOf(purchase))
        GrantAsListed(purchase, "Start game Offer productID {0}");
}

void IAPPurchaseRestoreController::ProcessSuccessFromEventPass(const PurchaseItemData& purchase)
{
    // Neither Goods nor Conclude takes part: the event records its pass, then the sale is reported
    // and the game saved. If the event takes no passes at this moment, the callback does not run,
    // so CanGrantEventPass is the question to ask before selling one.
    WithLeaderboardEvent(SourceOf(purchase), [](auto& event, const LeaderboardTracking& tracking) {
        event.PurchaseBattlePassSuccess();
        tracking.PurchaseSuccess(event.GetEventID(), event.GetEventName(), event.GetEventStartTimestamp());
        MainGame::Utils().SaveGame(true);
    });
    WithBeginnerEvent(SourceOf(purchase), [](auto& event) {
        event.PurchaseBattlePassSuccess();
        TrackingEventBeginnerPurchaseSuccess(event.GetEventID(), event.GetEventStartTimestamp());
        MainGame::Utils().SaveGame(true);
    });
}

// Failures from other sources pass through without effect, as neither helper calls back for them.
// No player data changes, so there is no save.
void IAPPurchaseRestoreController::ProcessFailFromEventPass(const PurchaseItemData& purchase)
{
    const std::string& reason = purchase.FailedReason;
    WithLeaderboardEvent(SourceOf(purchase), [&](auto& event, const LeaderboardTracking& tracking) {
        tracking.PurchaseFail(event.GetEventID(), event.GetEventName(), event.GetEventStartTimestamp(), reason);
    });
    WithBeginnerEvent(SourceOf(purchase), [&](auto& event) {
        TrackingEventBeginnerPurchaseFail(event.GetEventID(), event.GetEventStartTimestamp(), reason);
    });
}

Resources IAPPurchaseRestoreController::ShopCurrencyGetRewardsMain(const ShopCurrencyConfigLibData& configData)
{
    return CurrencyRewards(configData.MainRewardGroupName);
}

Resources IAPPurchaseRestoreController::ShopCurrencyGetRewardsBonus(const ShopCurrencyConfigLibData& configData)
{
    return CurrencyRewards(configData.BonusRewardGroupName);
}

Resources IAPPurchaseRestoreController::ShopCurrencyGetRewardsFull(const ShopCurrencyConfigLibData& configData)
{
    Resources goods = ShopCurrencyGetRewardsMain(configData);
    // Bonus goods follow the main ones and are not summed with them: 100 of an item in one group
    // and 50 in the other stay two entries, granted and reported separately.
    std::ranges::move(ShopCurrencyGetRewardsBonus(configData), std::back_inserter(goods));
    return goods;
}

} // namespace ct
