#pragma once

#include "common/resources/resource_hint_ui.h"
#include "common/widgets/time_counter.h"
#include "data/enums/shop.h"
#include "engine/ui/widgets/scroll_view.h"

namespace ct {

struct OffersInfoConfigLibData;

/// One offer in the shop.
class ShopPackItem : public Component {
public:
    std::string OfferName;

    void LoadingUI(const OffersInfoConfigLibData& offer, bool isCheckExpired);
    /// The goods are not drawn while the row is scrolled out of sight.
    void CullAgainst(const Node& viewport);

private:
    void OnclickBuy();
    HANDLERS(OnclickBuy)

    void ShowGoods();
    void ShowWhetherActive();

    Ref<Label> TxtTitle;
    Ref<Image> ImgOffer;
    Ref<Label> TxtPrice;
    Ref<Label> TxtPoints;
    Ref<Node> ObjSaleOff;
    Ref<Label> TxtSaleOff;
    OptionalRef<ResourceHintUI> ShopPackResourceItem;
    Ref<TimeCounter> TimeCounterExpiredIn;
    Ref<Node> ObjGroupActivated;
    Ref<Node> ObjBtnBuy;
    Ref<Node> ObjPackItemInfo;
    FIELDS(TxtTitle, ImgOffer, TxtPrice, TxtPoints, ObjSaleOff, TxtSaleOff, ShopPackResourceItem, TimeCounterExpiredIn,
        ObjGroupActivated, ObjBtnBuy, ObjPackItemInfo)

    const OffersInfoConfigLibData* configData = nullptr;
};

/// A heading, with the rows below it.
struct ShopPackGroupClass {
    PackGroupType GroupType = PackGroupType::Common;
    Ref<Node> Block;
    FIELDS(GroupType, Block)
};

/// The pattern of an offer that has a look of its own.
struct ShopPackItemClass {
    std::string Name;
    Ref<ct::ShopPackItem> ShopPackItem;
    FIELDS(Name, ShopPackItem)
};

/// The shop's tab of offers. It scrolls to what the slots SHOP_MAIN_GROUP_FOCUS and SHOP_MAIN_OFFER_FOCUS name.
class ShopPackController : public Component {
public:
    void Refresh();
    /// Only takes away the offers that have ended.
    void ReloadItems();

private:
    void OnEnabled() override { Refresh(); }
    void OnLateUpdate() override;

    Routine LoadingUI();
    void LoadingOneOffer(const OffersInfoConfigLibData& offer);
    Routine FocusGroup(std::string packGroupNameFocus);
    Routine SmoothFocusOfferName(std::string offerNameFocus);
    /// The common block takes the offers of groups that have none.
    Node& BlockOf(std::string_view groupName) const;
    void ShowBlocksWithRows();

    Ref<ShopPackItem> DefaultShopPackItem;
    std::vector<ShopPackGroupClass> ShopPackGroupList;
    std::vector<ShopPackItemClass> ShopPackItemList;
    Ref<ScrollView> MainScrollRect;
    float FocusSeconds = 0.5f;
    FIELDS(DefaultShopPackItem, ShopPackGroupList, ShopPackItemList, MainScrollRect, FocusSeconds)

    std::vector<Ref<ShopPackItem>> cacheShopPackList;
    RoutineHandle loading;
};

} // namespace ct
