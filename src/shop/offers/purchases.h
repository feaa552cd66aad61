#pragma once

#include "data/enums/shop.h"
#include "data/shop_records.h"

#include <functional>

namespace ct {

struct OffersInfoConfigLibData;

/// Buying for money, and what has been bought.
namespace Purchases {

struct Product {
    std::string Name;
    std::string ID;
    PurchaseFrom From = PurchaseFrom::Unknown;
    std::string DefaultPrice;
};

using Callback = std::function<void(const PurchaseItemData&)>;

Product ProductOf(const OffersInfoConfigLibData& offer, PurchaseFrom from);
/// "$4.99"
std::string PriceText(float defaultPrice);

/// Runs one of the callbacks before it returns. By then a success is in the history; granting the goods and saving
/// are up to `onSuccess`, for most sellers through IAPPurchaseRestoreController.
void Buy(const Product& product, const Callback& onSuccess, const Callback& onFailed = {});

/// Only completed purchases count. Latest is null when there is none.
int32_t TimesBought(std::string_view productID);
const PurchaseItemData* Latest(std::string_view productID);

} // namespace Purchases

} // namespace ct
