#pragma once

#include "data/record.h"

namespace ct {

/// The three item lists have one entry for each place on the shelf.
struct ShopData : Record<ShopData> {
    Masked<int64_t> CurrencyFreeEarnLastTimestamp;
    Masked<int64_t> CurrencyWatchAdsLastTimestamp;
    Masked<int64_t> ItemDailyResetLastTimestamp;
    Masked<int64_t> ItemFreeResetLastTimestamp;
    Masked<int32_t> ItemDiamondResetTotalTimes;
    MaskedList<int32_t> ItemSlotIDList;
    MaskedList<int32_t> ItemPriceGroupIDList;
    MaskedList<int32_t> ItemPurchaseTimesList;
    MaskedList<int32_t> CumulativeClaimedIDList; ///< Levels, from 1.
    MaskedList<int64_t> CumulativeClaimTimestampList; ///< Level 1 first.
    FIELDS(CurrencyFreeEarnLastTimestamp, CurrencyWatchAdsLastTimestamp, ItemDailyResetLastTimestamp,
        ItemFreeResetLastTimestamp, ItemDiamondResetTotalTimes, ItemSlotIDList, ItemPriceGroupIDList,
        ItemPurchaseTimesList, CumulativeClaimedIDList, CumulativeClaimTimestampList)
};

struct OffersShowOneData : Record<OffersShowOneData> {
    std::string OfferName;
    Masked<int64_t> StartShowTimestamp;
    Masked<int64_t> EndShowTimestamp; ///< 0 while it is live.
    FIELDS(OfferName, StartShowTimestamp, EndShowTimestamp)
};

/// By offer name. An offer that is in both counts as expired.
struct OffersUserData : Record<OffersUserData> {
    RecordMap<OffersShowOneData> LiveOffersDictionary;
    RecordMap<OffersShowOneData> ExpiredOffersDictionary;
    FIELDS(LiveOffersDictionary, ExpiredOffersDictionary)
};

struct PurchaseItemData : Record<PurchaseItemData> {
    std::string ProductName;
    std::string ProductID;
    Masked<int64_t> PurchaseTimestamp;
    std::string PurchaseStatus;
    std::string PurchaseFromShop; ///< A PurchaseFrom name.
    FIELDS(ProductName, ProductID, PurchaseTimestamp, PurchaseStatus, PurchaseFromShop)

    std::string FailedReason; ///< Not saved.

    static constexpr std::string_view kSuccess = "DONE_WITH_SUCCESS";
    bool Succeeded() const { return PurchaseStatus == kSuccess; }
};

struct PurchaseUserData : Record<PurchaseUserData> {
    RecordList<PurchaseItemData> PurchaseItemList; ///< Oldest first.
    FIELDS(PurchaseItemList)
};

} // namespace ct
