/*
 * Fills the shop's offer tab with a row for each live offer and keeps the rows in step as offers
 * end or are bought. The controller rebuilds the list in a routine that adds one row per frame and
 * then scrolls to a requested group or offer. A row does not change the list itself: when its
 * countdown ends or a purchase completes, it sends an event to ShopMain, which comes back as
 * Refresh or, after a delay, ReloadItems. Building, removal, focusing and culling share
 * cacheShopPackList.
 */
#include "shop/store/views/shop_pack_controller.h"

#include "config/offer_tables.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/utils/main_game_utils.h"
#include "data/enums/screens.h"
#include "data/parameter_records.h"
#include "data/user_data.h"
#include "engine/templates/component_type.h"
#include "framework/data_controller.h"
#include "framework/enum_helpers.h"
#include "framework/views/view_manager.h"
#include "shop/offers/iap_purchase_restore_controller.h"
#include "shop/offers/offers_controller.h"
#include "shop/offers/purchases.h"
#include "shop/offers/views/offer_display.h"
#include "shop/store/views/copies.h"

#include <algorithm>

namespace ct {

REGISTER_COMPONENT(ShopPackItem, Component)
REGISTER_COMPONENT(ShopPackController, Component)

constexpr float kReloadDelay = 1;
// LoadingUI also waits a frame after its last row, so a scroll comes about three frames after that
// row was added.
constexpr int kFramesBeforeFocus = 2;

void ShopPackItem::LoadingUI(const OffersInfoConfigLibData& offer, bool isCheckExpired)
{
    // Only the address is kept, so the config entry must outlive the row: OnclickBuy and its
    // callback read it later.
    configData = &offer;
    GetNode()->Name = OfferName = offer.OfferName;
    TxtTitle->SetText(OfferDisplay::Title(offer));
    ImgOffer->SetSprite(MainGame::Utils().GetSpriteFromOfferName(OfferName));
    TxtPrice->SetText(Purchases::PriceText(offer.DefaultPrice));
    OfferDisplay::ShowSale(offer, *ObjSaleOff, *TxtSaleOff);
    ShowGoods();
    ShowWhetherActive();
    if (isCheckExpired) {
        // The callback captures nothing of the row, because the refresh it asks for destroys that
        // row.
        OfferDisplay::CountDown(
            OfferName, *TimeCounterExpiredIn, [] { ViewManager::SendEvent("ShopMain", "REFRESH_SHOP_PACK_ITEM"); });
    }
}

// VIP points go to their own label, so a value of 50 reads "+50"; other goods become cells, if the
// row has a cell pattern. Cells are only added here, so a row is to be filled once, after it is
// cloned.
void ShopPackItem::ShowGoods()
{
    for (const GeneralResourceData& good : OffersController::GetListReplacedResources(OfferName, true)) {
        if (good.ResourceName == ToString(RESOURCE_CONSUMABLES::VIPPoints))
            TxtPoints->SetText("+" + good.ResourceValue);
        else if (ShopPackResourceItem)
            OfferDisplay::AddCell(ShopPackResourceItem, good);
    }
}

void ShopPackItem::ShowWhetherActive()
{
    // Only the skip-ads group can show as activated. Offers of other groups keep their buy button
    // after a purchase.
    const bool isActive = configData->OfferGroup == ToString(OFFERS_GROUP::OFFERS_SKIP_ADS)
        && UserData::SingleParams().AlreadyBoughtSkipAdsPackage;
    ObjGroupActivated->SetActive(isActive);
    ObjBtnBuy->SetActive(!isActive);
}

void ShopPackItem::CullAgainst(const Node& viewport)
{
    // Only the inner node is switched. The row's own node, whose place is tested here, stays
    // active and can come back into view.
    ObjPackItemInfo->SetActive(MainGame::Utils().IsVisibleInViewport(&viewport, GetNode().Get()));
}

void ShopPackItem::OnclickBuy()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // The row of an offer that has just ended lingers for a moment, and must not sell it again.
    if (!OffersController::IsLive(OfferName))
        return;
    Purchases::Buy(Purchases::ProductOf(*configData, PurchaseFrom::ShopPack), [this](const PurchaseItemData&) {
        // The grant comes first, so that ShowWhetherActive reads the user's data as it is
        // afterwards. The delayed reload then removes the row if its offer is no longer live.
        IAPPurchaseRestoreController::GrantShopPack(*configData);
        ShowWhetherActive();
        ViewManager::SendEvent("ShopMain", "RELOAD_SHOP_PACK_ITEM_WITH_DELAY", kReloadDelay);
    });
}

void ShopPackController::Refresh()
{
    // A rebuild still under way has to stop first, or two routines would add rows to the same list
    // and offers would appear twice. On a hidden tab nothing starts until OnEnabled calls this
    // again.
    loading.Stop();
    if (IsActiveInHierarchy())
        loading = StartRoutine(LoadingUI());
}

Routine ShopPackController::LoadingUI()
{
    DestroyCopies(cacheShopPackList);
    // The old rows are gone by now, so the blocks start hidden, and LoadingOneOffer shows each
    // again when it gets a row.
    ShowBlocksWithRows();
    co_await NextFrame();

    // Both slots are emptied by reading, so a later refresh does not scroll again. Reading after
    // the first frame still catches a value set just after the tab was switched on.
    const auto group = DataController::TakeSession<std::string>(SESSION_TYPE::SHOP_MAIN_GROUP_FOCUS);
    const auto offer = DataController::TakeSession<std::string>(SESSION_TYPE::SHOP_MAIN_OFFER_FOCUS);
    for (const std::string& name : OffersController::GetAllLiveOffersForShop()) {
        LoadingOneOffer(*OffersController::GetOfferDataByName(name));
        co_await NextFrame();
    }
    if (group)
        co_await FocusGroup(*group);
    // Comes after the group, so the offer has the last word when both slots were filled.
    if (offer)
        co_await SmoothFocusOfferName(*offer);
}

void ShopPackController::LoadingOneOffer(const OffersInfoConfigLibData& offer)
{
    const auto own = std::ranges::find(ShopPackItemList, offer.OfferName, &ShopPackItemClass::Name);
    Node& block = BlockOf(offer.ShopPackGroup);
    // A pattern listed under exactly this offer name wins over the default one.
    const Ref<ShopPackItem> row
        = Clone(own == ShopPackItemList.end() ? DefaultShopPackItem : own->ShopPackItem, &block);
    cacheShopPackList.push_back(row);
    block.SetActive(true);
    row->SetActive(true);
    row->LoadingUI(offer, true);
}

// Tries the group's own block, then the common one, and at last falls back on the scroll view's
// node, so callers get a block for any name.
Node& ShopPackController::BlockOf(std::string_view groupName) const
{
    const PackGroupType type = EnumHelpers<PackGroupType>::Convert(groupName);
    for (const PackGroupType wanted : {type, PackGroupType::Common}) {
        const auto group = std::ranges::find(ShopPackGroupList, wanted, &ShopPackGroupClass::GroupType);
        if (group != ShopPackGroupList.end())
            return *group->Block;
    }
    return *MainScrollRect->GetNode();
}

void ShopPackController::ShowBlocksWithRows()
{
    for (const ShopPackGroupClass& group : ShopPackGroupList) {
        // A row counts wherever it sits below the block. Rows placed straight under the scroll
        // view's node keep no block visible.
        group.Block->SetActive(std::ranges::any_of(cacheShopPackList,
            [&](const Ref<ShopPackItem>& row) { return row->GetNode()->IsInside(group.Block.Get()); }));
    }
}

// Leaves the remaining rows as they are and adds no new offers; Refresh does that. The blocks are
// checked after the removal, so that a heading goes with its last row.
void ShopPackController::ReloadItems()
{
    const OffersController::Names live = OffersController::GetAllLiveOffersForShop();
    std::erase_if(cacheShopPackList, [&](const Ref<ShopPackItem>& row) {
        const bool hasEnded = std::ranges::count(live, row->OfferName) == 0;
        if (hasEnded)
            DestroyCopy(*row);
        return hasEnded;
    });
    ShowBlocksWithRows();
}

Routine ShopPackController::FocusGroup(std::string packGroupNameFocus)
{
    co_await Frames(kFramesBeforeFocus);
    // A hidden block has no rows, so there is nothing to scroll to.
    if (const Node& block = BlockOf(packGroupNameFocus); block.IsActiveSelf())
        MainScrollRect->ScrollTo(block);
}

Routine ShopPackController::SmoothFocusOfferName(std::string offerNameFocus)
{
    co_await Frames(kFramesBeforeFocus);
    for (const Ref<ShopPackItem>& row : cacheShopPackList) {
        if (row->OfferName == offerNameFocus)
            MainScrollRect->ScrollTo(*row->GetNode(), FocusSeconds, Align::Center);
    }
}

void ShopPackController::OnLateUpdate()
{
    // Runs on every late update, so rows added while the list is still loading are culled as well.
    for (const Ref<ShopPackItem>& row : cacheShopPackList)
        row->CullAgainst(*MainScrollRect->GetNode());
}

} // namespace ct
