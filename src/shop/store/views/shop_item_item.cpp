/*
 * Shows one shelf slot and sells its item for a game resource, a watched video or real money. The
 * price is looked up by slot number whenever it is needed and decides which of the three buttons
 * is visible. Each button checks through PriceIn that the slot still sells that way and through
 * HasRoom that the item fits, and only then takes payment or asks for the video or purchase. All
 * three ways end in Deliver, which grants, counts, saves and redraws.
 */
#include "shop/store/views/shop_item_item.h"

#include "common/tooltips/tool_tip_resource_view.h"
#include "common/tooltips/tool_tip_view.h"
#include "config/shop_tables.h"
#include "core/hub/main_game_sound.h"
#include "core/hub/main_game_view.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/utils/main_game_utils.h"
#include "engine/templates/component_type.h"
#include "framework/enum_helpers.h"
#include "framework/text/localization.h"
#include "framework/text/localized_text.h"
#include "framework/views/view_manager.h"
#include "platform/log.h"
#include "progression/quests/main_game_daily_quest.h"
#include "shop/ads/ad_mediation_manager.h"
#include "shop/offers/goods.h"
#include "shop/offers/purchases.h"
#include "shop/store/main_game_shop_items.h"

namespace ct {

REGISTER_COMPONENT(ShopItemItem, Component)

namespace {

using Price = ShopItemPriceConfigLibData;

// A missing price becomes Unknown, so callers can compare types without testing for null first.
ShopItemPriceType TypeOf(const Price* price)
{
    return price ? EnumHelpers<ShopItemPriceType>::Convert(price->PriceType) : ShopItemPriceType::Unknown;
}

GeneralResourceData CostOf(const Price& price)
{
    return {price.PriceResourceGroup, price.PriceResourceName, price.PriceResourceValue};
}

// For a money price the resource name field holds the pack name that finds the product. Other
// types give null silently; a name without a product is logged.
const ShopItemIAPConfigLibData* ProductOf(const Price* price)
{
    if (TypeOf(price) != ShopItemPriceType::IAP)
        return nullptr;
    const auto* product = ShopItemIAPConfig::Instance->Index_PackName.Find(price->PriceResourceName);
    if (!product)
        Log::Error("ShopItemIAPConfig lacks {}", price->PriceResourceName);
    return product;
}

} // namespace

void ShopItemItem::LoadingUI(int32_t slot, const ShopItemConfigLibData& config)
{
    slotID = slot;
    good = MainGameShopItems::GoodOf(config);
    GetNode()->Name = Format("Slot{0}", slot);
    ImgResource->SetSprite(MainGame::Utils().GetSpriteFromGeneralResourceData(good, true));
    TxtTitle->SetText(LocalizedText::FirstWordToUpper(Localize(config.LocalizedTitle)));
    TxtQuantity->SetText("x" + good.ResourceValue);
    Refresh();
}

// Reads the purchases left and the price again from the shelf, so it can run alone after a sale,
// when both may differ.
void ShopItemItem::Refresh()
{
    const int32_t left = MainGame::ShopItems().PurchasesLeft(slotID);
    TxtNumberLeft->SetText(Localize("NumberLeft", left));
    GODisable->SetActive(left <= 0);

    const Price* price = MainGame::ShopItems().PriceOf(slotID);
    const auto* product = ProductOf(price);
    GOBtnWatchAds->SetActive(TypeOf(price) == ShopItemPriceType::WatchAds);
    // Depends on the product and not on the price type, so a money price without a product shows
    // no buy button.
    GOBtnIAP->SetActive(product != nullptr);
    GOBtnPurchase->SetActive(TypeOf(price) == ShopItemPriceType::GameResource);
    if (product)
        TxtIAPPrice->SetText(Purchases::PriceText(product->DefaultPrice));
    // An active purchase button means the type is GameResource, which a null price never yields,
    // so price can be dereferenced here.
    if (GOBtnPurchase->IsActiveSelf()) {
        TxtPrice->SetText(price->PriceResourceValue);
        ImgCurrency->SetSprite(MainGame::Utils().GetSpriteFromGeneralResourceData(CostOf(*price)));
    }
}

void ShopItemItem::OnClickBuyBtn()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    const Price* price = PriceIn(ShopItemPriceType::GameResource);
    if (!price)
        return;
    UserResourceManager& wallet = MainGame::UserResourceManager();
    GeneralResourceData cost = CostOf(*price);
    if (!wallet.CheckResourcesAvailable(cost))
        return MainGame::View().ShowDialogWhenRequestMoreResource(wallet.GetNeedMoreResource(cost));
    // Room is checked before Goods::Pay, so a full storage costs the player nothing.
    if (!HasRoom())
        return;
    Goods::Pay(cost, "By Item from ShopItem");
    Deliver("Shop Item by another Game Resource", false);
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_collect_iap_item);
    ViewManager::SendEventLayer(VIEW_LAYER::POPUP, "REFRESH_UI");
}

void ShopItemItem::OnClickWatchAds()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    if (!PriceIn(ShopItemPriceType::WatchAds) || !HasRoom())
        return;
    AdMediationManager::RequestReward(SHOW_WATCH_ADS_FROM::SHOP_ITEM, this, [this] {
        // The video takes time and the slot may have sold out or changed its price meanwhile, so
        // the type is checked again before the item is handed over.
        if (PriceIn(ShopItemPriceType::WatchAds))
            Deliver("Shop Item by WatchAds", false);
    });
}

void ShopItemItem::OnClickIAP()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    const auto* product = ProductOf(PriceIn(ShopItemPriceType::IAP));
    if (!product || !HasRoom())
        return;
    // The item is handed over only in the callback for a successful purchase; until then the
    // slot's count stays untouched.
    Purchases::Buy(
        {product->PackName, product->AndroidPackageID, PurchaseFrom::ShopItem, FormatNumber(product->DefaultPrice)},
        [this](const PurchaseItemData&) { Deliver("Shop Item by IAP", true); });
}

void ShopItemItem::OnClickHint()
{
    ToolTipResourceView::ShowResourceHint(good.ResourceGroup, good.ResourceName);
}

// The count is tested before the type, so a sold-out slot is logged and refused whatever its
// price. A slot with purchases left but another price type gives null without a log line.
const Price* ShopItemItem::PriceIn(ShopItemPriceType type) const
{
    if (MainGame::ShopItems().PurchasesLeft(slotID) <= 0) {
        Log::Error("Hack, not enough time to purchase this item");
        return nullptr;
    }
    const Price* price = MainGame::ShopItems().PriceOf(slotID);
    return TypeOf(price) == type ? price : nullptr;
}

bool ShopItemItem::HasRoom() const
{
    const bool hasRoom = MainGame::UserResourceManager().CheckCanAddResource(good);
    if (!hasRoom)
        ToolTipView::ShowMessage("StorageIsFull");
    return hasRoom;
}

// The purchase is counted before the save, so the goods and the used-up purchase are stored
// together. Refresh comes last because it needs the new count: with 1 purchase left before, it now
// finds 0 and turns on GODisable. The money flag goes to SaveGame and also picks the receiver
// display over the tooltip.
void ShopItemItem::Deliver(std::string_view source, bool isPaidWithMoney)
{
    // Passes the single item as a range of length 1, without building a vector.
    Goods::Grant({&good, 1}, source);
    MainGame::DailyQuest().AddDailyQuestCounter(DAILY_QUEST_CODE::BUY_ITEM, 1);
    MainGame::ShopItems().CountPurchase(slotID);
    MainGame::Utils().SaveGame(isPaidWithMoney);
    if (isPaidWithMoney)
        MainGame::Utils().ShowResourceReceiver({good});
    else
        ToolTipView::ShowResourceValue(good);
    Refresh();
}

} // namespace ct
