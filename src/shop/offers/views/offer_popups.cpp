/*
 * Fills the offer popups from the offer tables and sells what they show. Each popup looks up its
 * offer, sets the price, goods and countdown, and hands its purchase to the shared Buy. A missing
 * offer and a finished one take the same way out: CallbackExpiredOffer closes the popup and tells
 * the main screen to refresh.
 */
#include "shop/offers/views/offer_popups.h"

#include "config/offer_tables.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/utils/main_game_utils.h"
#include "data/enums/screens.h"
#include "engine/templates/component_type.h"
#include "framework/data_controller.h"
#include "platform/log.h"
#include "shop/offers/iap_purchase_restore_controller.h"
#include "shop/offers/offers_controller.h"
#include "shop/offers/purchases.h"
#include "shop/offers/views/offer_display.h"

namespace ct {

REGISTER_COMPONENT(OfferPopup, BaseView)
REGISTER_COMPONENT(OfferBeginnerView, OfferPopup)
REGISTER_COMPONENT(PopupOfferView, OfferPopup)

void OfferPopup::OnClickClose()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_popup_close);
    CloseSelf();
}

void OfferPopup::Buy(const OffersInfoConfigLibData* offer, PurchaseFrom from)
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // Callers pass their lookup straight in, so null can arrive here. It gets the click sound and
    // nothing more.
    if (!offer)
        return;
    // The popup stays open until the callback comes. It then closes before the purchase is passed
    // on.
    Purchases::Buy(Purchases::ProductOf(*offer, from), [this](const PurchaseItemData& purchase) {
        CloseSelf();
        IAPPurchaseRestoreController::CallbackPurchaseSuccess(purchase);
    });
}

void OfferPopup::CallbackExpiredOffer()
{
    CloseSelf();
    SendEvent("GameplayMainUI", "REFRESH_UI");
}

const OffersInfoConfigLibData* OfferBeginnerView::GetConfig()
{
    // Only a found offer is kept, so OnClickBuy sells the very row that the popup shows, even if
    // another starter pack has gone live meanwhile. While it is null, each call looks again.
    if (!cacheConfig) {
        cacheConfig = OffersController::GetOfferDataByName(
            OffersController::OffersControllerStarterPack().GetLiveStarterPackOfferName());
    }
    return cacheConfig;
}

void OfferBeginnerView::LoadingUI()
{
    const OffersInfoConfigLibData* config = GetConfig();
    if (!config) {
        Log::Error("[OfferBeginnerView] No starter pack is live");
        return CallbackExpiredOffer();
    }
    TxtPrice->SetText(Purchases::PriceText(config->DefaultPrice));
    for (const Ref<ResourceHintUI>& amount : Amounts) {
        amount->SetActive(false);
        for (const GeneralResourceData& good : OffersController::GetResourcesList(config->OfferName, true)) {
            // Group and name must both match. An amount whose resource the pack lacks stays
            // hidden.
            if (good.ResourceGroup == amount->ResrouceGroup && good.ResourceName == amount->ResourceName)
                amount->SetResourceName(good);
        }
    }
    // Last, because an offer that ends between the lookup and this line closes the popup at once.
    OfferDisplay::CountDown(config->OfferName, *TimeCounterExpiredIn, [this] { CallbackExpiredOffer(); });
}

void PopupOfferView::OnCreated()
{
    offerName = DataController::TakeSession<std::string>(SESSION_TYPE::POP_UP_OFFER_NAME).value_or("");
}

void PopupOfferView::LoadUI()
{
    const OffersInfoConfigLibData* offer = OffersController::GetOfferDataByName(offerName);
    if (!offer) {
        Log::Error("[PopupOfferView] There is no offer \"{}\"", offerName);
        return CallbackExpiredOffer();
    }
    TxtPrice->SetText(Purchases::PriceText(offer->DefaultPrice));
    // Each run adds cells and removes none, so LoadUI may run only once for a popup, as OnStart
    // does.
    for (const GeneralResourceData& good : OffersController::GetResourcesList(offerName, true))
        OfferDisplay::AddCell(PopupOfferItem, good);
    TxtTitle->SetText(OfferDisplay::Title(*offer));
    ImgOffer->SetSprite(MainGame::Utils().GetSpriteFromOfferName(offerName));
    OfferDisplay::ShowSale(*offer, *ObjSaleOff, *TxtSaleOff);
    OfferDisplay::CountDown(offerName, *TimeCounterExpiresIn, [this] { CallbackExpiredOffer(); });
}

void PopupOfferView::OnClickBtnBuy()
{
    Buy(OffersController::GetOfferDataByName(offerName), PurchaseFrom::PopupOffer);
}

} // namespace ct
