/*
 * Builds the diamond tab from the currency config, sending the free pack to its own widget and
 * each other pack to a copy of the pattern. A copy keeps its config row, from which it later
 * redraws its rewards or starts a purchase. RefreshItems updates the texts of the existing copies
 * without rebuilding them.
 */
#include "shop/store/views/shop_currency_controller.h"

#include "config/shop_tables.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "engine/base/format.h"
#include "engine/templates/component_type.h"
#include "platform/log.h"
#include "shop/offers/iap_purchase_restore_controller.h"
#include "shop/offers/purchases.h"
#include "shop/store/shop_currency_item_free.h"
#include "shop/store/views/copies.h"

namespace ct {

REGISTER_COMPONENT(ShopCurrencyItem, Component)
REGISTER_COMPONENT(ShopCurrencyController, Component)

constexpr std::string_view kFreePack = "Shop.Diamond.Free";

void ShopCurrencyItem::LoadingUI(const ShopCurrencyConfigLibData& config, Sprite sprite)
{
    configData = &config;
    Image->SetSprite(sprite);
    TxtPrice->SetText(Purchases::PriceText(config.DefaultPrice));
    RefreshUI();
}

// The first purchase is advertised as a doubling. With 500 diamonds a new buyer sees "500" beside
// "+500"; after a purchase the label reads "x500" and the plus part is hidden. VIP points get
// their own label, and other rewards are not shown.
void ShopCurrencyItem::RefreshUI()
{
    const bool wasBought = Purchases::TimesBought(configData->AndroidPackageID) > 0;
    for (const GeneralResourceData& reward : IAPPurchaseRestoreController::ShopCurrencyGetRewardsFull(*configData)) {
        if (reward.ResourceName == ToString(RESOURCE_CONSUMABLES::Diamond)) {
            TxtRewards->SetText((wasBought ? "x" : "") + reward.ResourceValue);
            TxtPlusRewards->SetText("+" + reward.ResourceValue);
        } else if (reward.ResourceName == ToString(RESOURCE_CONSUMABLES::VIPPoints)) {
            TxtBonus->SetText("+" + reward.ResourceValue);
        }
    }
    GroupMore->SetActive(!wasBought);
    TxtPlusRewards->SetActive(!wasBought);
}

void ShopCurrencyItem::OnClickBuy()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    Purchases::Buy({configData->PackName, configData->AndroidPackageID, PurchaseFrom::ShopCurrency,
                       FormatNumber(configData->DefaultPrice)},
        IAPPurchaseRestoreController::CallbackPurchaseSuccess);
}

void ShopCurrencyController::LoadingUI()
{
    DestroyCopies(itemList);
    if (DiamondImageList.empty())
        Log::Error("[ShopCurrencyController] The diamond packs have no pictures");
    for (const auto* pack : ShopCurrencyConfig::Instance->dataArray()) {
        if (pack->PackName == kFreePack) {
            ShopCurrencyItemFree->LoadingUI(*pack);
        } else {
            // The index is the number of paid packs added so far, so the free pack uses up no
            // picture. It stops at the last one: with 3 pictures the fifth pack gets index 2. The
            // empty case is split off because size() - 1 would wrap around at zero.
            const Sprite picture = DiamondImageList.empty()
                ? Sprite()
                : DiamondImageList[std::min(itemList.size(), DiamondImageList.size() - 1)];
            AddCopy(itemList, ShopCurrencyItemMain).LoadingUI(*pack, picture);
        }
    }
}

void ShopCurrencyController::RefreshItems()
{
    for (const Ref<ShopCurrencyItem>& item : itemList)
        item->RefreshUI();
}

} // namespace ct
