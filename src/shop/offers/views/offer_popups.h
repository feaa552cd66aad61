#pragma once

#include "common/resources/resource_hint_ui.h"
#include "common/widgets/time_counter.h"
#include "data/enums/shop.h"
#include "framework/views/base_view.h"

namespace ct {

struct OffersInfoConfigLibData;

/// A popup that sells one offer, and closes when that is bought or over.
class OfferPopup : public BaseView {
public:
    void OnBackKey() override { OnClickClose(); }
    void OnClickClose();
    HANDLERS(OnClickClose)

protected:
    void Buy(const OffersInfoConfigLibData* offer, PurchaseFrom from);
    void CallbackExpiredOffer();
};

/// The starter pack.
class OfferBeginnerView : public OfferPopup {
private:
    void OnStart() override { LoadingUI(); }
    void OnClickBuy() { Buy(GetConfig(), PurchaseFrom::PopupStarterPack); }
    HANDLERS(OnClickBuy)

    /// Null when no starter pack is live.
    const OffersInfoConfigLibData* GetConfig();
    void LoadingUI();

    Ref<Label> TxtPrice;
    /// Each names the resource that it shows.
    std::vector<Ref<ResourceHintUI>> Amounts;
    Ref<TimeCounter> TimeCounterExpiredIn;
    FIELDS(TxtPrice, Amounts, TimeCounterExpiredIn)

    const OffersInfoConfigLibData* cacheConfig = nullptr;
};

/// The offer that is named in the slot POP_UP_OFFER_NAME.
class PopupOfferView : public OfferPopup {
private:
    void OnCreated() override;
    void OnStart() override { LoadUI(); }
    void OnClickBtnBuy();
    HANDLERS(OnClickBtnBuy)

    void LoadUI();

    Ref<Label> TxtTitle;
    Ref<Image> ImgOffer;
    Ref<Label> TxtPrice;
    Ref<Node> ObjSaleOff;
    Ref<Label> TxtSaleOff;
    Ref<ResourceHintUI> PopupOfferItem;
    Ref<TimeCounter> TimeCounterExpiresIn;
    FIELDS(TxtTitle, ImgOffer, TxtPrice, ObjSaleOff, TxtSaleOff, PopupOfferItem, TimeCounterExpiresIn)

    std::string offerName;
};

} // namespace ct
