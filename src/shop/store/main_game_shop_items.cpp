/*
 * Keeps the shelf in the saved ShopData: what each slot sells, its price group and how often it
 * was bought, in three lists that share one index. GetItems redraws the shelf when its quarter of
 * the local day is over or the saved lists do not hold up, so it has to come before the calls that
 * read a slot. Prices follow from the purchases counted. Refreshes for diamonds are counted apart
 * and given back daily.
 */
#include "shop/store/main_game_shop_items.h"

#include "common/g_utils.h"
#include "config/shop_tables.h"
#include "core/clock/time_controller.h"
#include "core/main_game.h"
#include "core/utils/main_game_utils.h"
#include "data/shop_records.h"
#include "data/user_data.h"
#include "platform/log.h"
#include "shop/store/shop_day.h"

#include <algorithm>
#include <set>

namespace ct {

namespace {

// Seconds into the local day: 00:00, 06:00, 12:00 and 18:00.
constexpr int64_t autoRefreshMilestones[] = {0, 21600, 43200, 64800};

struct ShelfRow {
    int32_t PoolID;
    int32_t PriceGroupID;
};
// Slots 1 to 3 draw from pool 1 at the prices of group 2, slots 4 to 6 from pool 2 at those of
// group 3.
constexpr ShelfRow kUpperShelf{1, 2};
constexpr ShelfRow kLowerShelf{2, 3};

ShopData& Saved()
{
    return UserData::ShopData();
}

const ShopItemSingleParamsConfigLibData& Param(std::string_view key)
{
    // Static, so that the reference returned for a missing key stays valid.
    static const ShopItemSingleParamsConfigLibData kNone;
    const auto* row = ShopItemSingleParamsConfig::Instance->Index_Key.Find(key);
    if (!row)
        Log::Error("ShopItemSingleParamsConfig lacks {}", key);
    return row ? *row : kNone;
}

int32_t PurchaseLimit()
{
    return Param("TotalTimesCanBuyPerSlot").ValueInt;
}

const std::vector<int32_t>& DiamondResetList()
{
    return Param("DiamondResetList").ValueListInt;
}

DateTime NextFreeRefreshAfter(const DateTime& moment)
{
    // Each milestone gives its next occurrence, and the earliest wins. For 07:10 these are 00:00
    // and 06:00 tomorrow and 12:00 and 18:00 today, so the result is 12:00.
    std::vector<DateTime> next;
    for (const int64_t second : autoRefreshMilestones)
        next.push_back(MainGame::Utils().GetLocalDateTimeToNextTarget(moment, second));
    return std::ranges::min(next);
}

DateTime DrawnAt()
{
    return TimeController::GetLocalDateTimeFromTimestamp(static_cast<double>(Saved().ItemFreeResetLastTimestamp));
}

bool IsSavedShelfSound()
{
    // GetItems indexes the lists up to totalSlot without looking at their length, so a short one
    // must lead to a new draw first.
    const auto isFull = [](const auto& list) { return std::ssize(list) == MainGameShopItems::totalSlot; };
    const auto isSold = [](int32_t index) { return ShopItemConfig::Instance->Index_Index.Contains(index); };
    return isFull(Saved().ItemSlotIDList) && isFull(Saved().ItemPriceGroupIDList)
        && isFull(Saved().ItemPurchaseTimesList) && std::ranges::all_of(Saved().ItemSlotIDList, isSold);
}

} // namespace

std::vector<MainGameShopItems::ItemData> MainGameShopItems::GetItems()
{
    if (CheckCanGenerateNew())
        GenerateNewData();
    std::vector<ItemData> items;
    for (int32_t i = 0; i < totalSlot; ++i)
        items.push_back({Saved().ItemSlotIDList[i], Saved().ItemPriceGroupIDList[i]});
    return items;
}

std::vector<GeneralResourceData> MainGameShopItems::GetGeneralResourceDataList()
{
    std::vector<GeneralResourceData> goods;
    for (const ItemData& item : GetItems()) {
        if (const auto* row = ShopItemConfig::Instance->Index_Index.Find(item.ItemID))
            goods.push_back(GoodOf(*row));
    }
    return goods;
}

// Goes through GetItems, so that even this question can redraw the shelf.
bool MainGameShopItems::HasSellingItem(const GeneralResourceData& resource)
{
    return std::ranges::any_of(GetGeneralResourceDataList(), [&](const GeneralResourceData& good) {
        return good.ResourceGroup == resource.ResourceGroup && good.ResourceName == resource.ResourceName;
    });
}

GeneralResourceData MainGameShopItems::GoodOf(const ShopItemConfigLibData& item)
{
    return {item.SellResourceGroup, item.SellResourceName, item.SellResourceValue};
}

bool MainGameShopItems::CheckCanGenerateNew() const
{
    return !IsSavedShelfSound() || TimeController::GetLocalDateTimeFromRealTimeNow() > NextFreeRefreshAfter(DrawnAt());
}

void MainGameShopItems::GenerateNewData()
{
    ShopData& shelf = Saved();
    shelf.ItemSlotIDList.clear();
    shelf.ItemPriceGroupIDList.clear();
    shelf.ItemPurchaseTimesList.assign(totalSlot, 0);
    // The next free draw is timed from this stamp. A draw at 11:00 is still followed by one after
    // 12:00, not by six full hours.
    shelf.ItemFreeResetLastTimestamp = TimeController::GetTimestampFromRealTime();

    // Shared by both halves, so that no resource name is drawn twice, even one that is in both
    // pools.
    std::set<std::string_view> names;
    for (int32_t i = 0; i < totalSlot; ++i) {
        const ShelfRow half = i < totalSlot / 2 ? kUpperShelf : kLowerShelf;
        OrderedMap<const ShopItemConfigLibData*, float> weights;
        for (const auto* row : ShopItemConfig::Instance->Group_PoolID.Find(half.PoolID)) {
            if (!names.contains(row->SellResourceName))
                weights.Set(row, static_cast<float>(row->Weight));
        }
        const ShopItemConfigLibData* pick = GUtils::GetIDWithWeight(weights);
        if (pick)
            names.insert(pick->SellResourceName);
        else
            Log::Error("Pool {} of the shelf has too few goods", half.PoolID);
        shelf.ItemSlotIDList.push_back(pick ? pick->Index : 0);
        shelf.ItemPriceGroupIDList.push_back(half.PriceGroupID);
    }
}

int64_t MainGameShopItems::SecondsUntilFreeRefresh() const
{
    const DateTime now = TimeController::GetLocalDateTimeFromRealTimeNow();
    // The added second matches the strict comparison in CheckCanGenerateNew: at 11:59:50 this
    // gives 10 + 1 = 11, and by then the draw is due. If the clock was set back to 11:00 after a
    // draw at 13:00, the target stays 18:00.
    return static_cast<int64_t>(NextFreeRefreshAfter(std::max(now, DrawnAt())).SecondsSince(now)) + 1;
}

int32_t MainGameShopItems::PurchasesLeft(int32_t slot) const
{
    // A count above the limit leaves 0: with a limit of 3 and 5 purchases, 3 - 3. The inner max
    // keeps the upper bound from falling below the lower, which std::clamp does not allow.
    return PurchaseLimit()
        - std::clamp(Saved().ItemPurchaseTimesList.at(slot - 1).Get(), 0, std::max(PurchaseLimit(), 0));
}

const ShopItemPriceConfigLibData* MainGameShopItems::PriceOf(int32_t slot) const
{
    // With a limit of 3 and all 3 left this is 3 - 2 = 1, the first purchase. With 1 left it is 3,
    // and with none left it stays 3.
    const int32_t number = PurchaseLimit() - std::max(PurchasesLeft(slot) - 1, 0);
    const int32_t group = Saved().ItemPriceGroupIDList.at(slot - 1);
    for (const auto* price : ShopItemPriceConfig::Instance->Group_PriceGroupID.Find(group)) {
        if (price->BuyTimes == number)
            return price;
    }
    Log::Error("Price group {} has no price for purchase {}", group, number);
    return nullptr;
}

// Read PriceOf before this, since the new count moves it on to the next purchase.
void MainGameShopItems::CountPurchase(int32_t slot)
{
    ++Saved().ItemPurchaseTimesList.at(slot - 1);
}

void MainGameShopItems::CheckDailyReset()
{
    if (!ShopDay::HasTurnedSince(Saved().ItemDailyResetLastTimestamp))
        return;
    // The stamp moves together with the count. Otherwise each later call would find the day turned
    // and give the refreshes back again.
    Saved().ItemDailyResetLastTimestamp = TimeController::GetTimestampFromRealTime();
    Saved().ItemDiamondResetTotalTimes = 0;
    MainGame::Utils().SaveGame(false);
}

int32_t MainGameShopItems::DiamondRefreshesLeft() const
{
    const auto perDay = static_cast<int32_t>(DiamondResetList().size());
    return perDay - std::clamp(Saved().ItemDiamondResetTotalTimes.Get(), 0, perDay);
}

std::optional<GeneralResourceData> MainGameShopItems::DiamondRefreshPrice() const
{
    const int32_t left = DiamondRefreshesLeft();
    if (left == 0)
        return std::nullopt;
    // The prices are used from front to back. With 4 in the list and 1 refresh used, 3 are left,
    // and three from the end is the second price.
    return GeneralResourceData(RESOURCE_CONSUMABLES::Diamond, *(DiamondResetList().end() - left));
}

} // namespace ct
