#pragma once

#include "data/enums/shop.h"
#include "data/general_resource_data.h"
#include "data/shop_records.h"

namespace ct {

struct OffersInfoConfigLibData;
struct ShopCurrencyConfigLibData;

/// Grants what was bought for money, according to where it was bought, and saves at once.
/// The two callbacks fit Purchases::Buy.
class IAPPurchaseRestoreController {
public:
    using Resources = std::vector<GeneralResourceData>;

    static void CallbackPurchaseSuccess(const PurchaseItemData& purchaseItemData);
    static void CallbackPurchaseFailed(const PurchaseItemData& purchaseItemData);
    /// Whether a pass bought now from that source would be granted: its event must still take passes.
    static bool CanGrantEventPass(PurchaseFrom source);

    /// Grants an offer as the shop sells it: to the main restaurant, with substitutes for what is owned already.
    static void GrantShopPack(const OffersInfoConfigLibData& offer);

    static Resources ShopCurrencyGetRewardsMain(const ShopCurrencyConfigLibData& configData);
    static Resources ShopCurrencyGetRewardsBonus(const ShopCurrencyConfigLibData& configData);
    static Resources ShopCurrencyGetRewardsFull(const ShopCurrencyConfigLibData& configData);

private:
    static void ProcessSuccessFromShopCurrency(const PurchaseItemData& purchase);
    static void ProcessSuccessFromShopPack(const PurchaseItemData& purchase);
    static void ProcessSuccessFromStarterPack(const PurchaseItemData& purchase);
    static void ProcessSuccessFromPopupOffer(const PurchaseItemData& purchase);
    static void ProcessSuccessFromEventPass(const PurchaseItemData& purchase);
    static void ProcessFailFromEventPass(const PurchaseItemData& purchase);
};

} // namespace ct
