#pragma once

#include "data/enums/shop.h"
#include "data/general_resource_data.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"

namespace ct {

struct ShopItemConfigLibData;
struct ShopItemPriceConfigLibData;

/// One slot of the shelf. Its price is a resource, a video or money.
class ShopItemItem : public Component {
public:
    void LoadingUI(int32_t slot, const ShopItemConfigLibData& config);
    void Refresh();

private:
    void OnClickBuyBtn();
    void OnClickWatchAds();
    void OnClickIAP();
    void OnClickHint();
    HANDLERS(OnClickBuyBtn, OnClickWatchAds, OnClickIAP, OnClickHint)

    /// Null, with a log line if it is sold out, unless the next purchase is paid for that way.
    const ShopItemPriceConfigLibData* PriceIn(ShopItemPriceType type) const;
    /// Tells the player when the board is full.
    bool HasRoom() const;
    void Deliver(std::string_view source, bool isPaidWithMoney);

    Ref<Label> TxtTitle;
    Ref<Label> TxtQuantity;
    Ref<Label> TxtNumberLeft;
    Ref<Label> TxtPrice;
    Ref<Label> TxtIAPPrice;
    Ref<Image> ImgResource;
    Ref<Image> ImgCurrency;
    Ref<Node> GOBtnPurchase;
    Ref<Node> GOBtnWatchAds;
    Ref<Node> GOBtnIAP;
    Ref<Node> GODisable;
    FIELDS(TxtTitle, TxtQuantity, TxtNumberLeft, TxtPrice, TxtIAPPrice, ImgResource, ImgCurrency, GOBtnPurchase,
        GOBtnWatchAds, GOBtnIAP, GODisable)

    int32_t slotID = 0;
    GeneralResourceData good;
};

} // namespace ct
