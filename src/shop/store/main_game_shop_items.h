#pragma once

#include "data/general_resource_data.h"
#include "engine/base/date_time.h"

#include <optional>

namespace ct {

struct ShopItemConfigLibData;
struct ShopItemPriceConfigLibData;

/// The shop's shelf: six goods drawn anew every six hours, each sold a few times at a changing price.
/// Slots count from 1, and exist once GetItems has been asked.
class MainGameShopItems {
public:
    struct ItemData {
        int32_t ItemID = 0;
        int32_t PriceGroupID = 0;
    };

    static constexpr int32_t totalSlot = 6;

    /// After a new draw, if one is due.
    std::vector<ItemData> GetItems();
    std::vector<GeneralResourceData> GetGeneralResourceDataList();
    bool HasSellingItem(const GeneralResourceData& resource);
    static GeneralResourceData GoodOf(const ShopItemConfigLibData& item);

    /// Also when the saved shelf is damaged or names goods that are no longer sold.
    bool CheckCanGenerateNew() const;
    void GenerateNewData();
    /// Ends just after the next free draw. A clock that was set back does not bring that nearer.
    int64_t SecondsUntilFreeRefresh() const;

    int32_t PurchasesLeft(int32_t slot) const;
    /// That of the slot's next purchase, or of its last once it is sold out. Null if the table has none.
    const ShopItemPriceConfigLibData* PriceOf(int32_t slot) const;
    void CountPurchase(int32_t slot);

    /// Gives back the day's refreshes for diamonds once the day has turned.
    void CheckDailyReset();
    int32_t DiamondRefreshesLeft() const;
    /// Empty when none is left today.
    std::optional<GeneralResourceData> DiamondRefreshPrice() const;
};

} // namespace ct
