/*
 * Sells the event pass from an info popup. EventPassTraits gathers what differs between the two
 * events: how to find the live event and its offer, the purchase source and the main view to
 * refresh. The view loads the offer's name and price when created. A tap on buy looks the offer up
 * again and passes it to EventPassTraits::Buy, which checks the event before starting the purchase
 * and reports back once the pass is granted.
 */
#include "events/leaderboard/views/event_pass_info_views.h"

#include "common/tooltips/tool_tip_view.h"
#include "config/offer_tables.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "engine/templates/component_type.h"
#include "events/leaderboard/event_ldb_beginner_manager.h"
#include "events/leaderboard/event_ldb_fake_manager.h"
#include "framework/views/view_manager.h"
#include "online/analytics/analytics_log_tracking.h"
#include "platform/log.h"
#include "shop/offers/iap_purchase_restore_controller.h"
#include "shop/offers/offers_controller.h"
#include "shop/offers/pass_offers.h"
#include "shop/offers/purchases.h"

namespace ct {

REGISTER_COMPONENT(EventLDBPassInfoView, BaseView)
REGISTER_COMPONENT(EventLDBBeginnerPassInfoView, EventLDBPassInfoView)
REGISTER_COMPONENT(EventLDBFakePassInfoView, EventLDBPassInfoView)

const EventPassTraits& EventPassTraits::LDBBeginner()
{
    // Built on the first call and kept for the whole run, so callers may hold the reference. The
    // event and the offer are stored as functions, so each use asks for the current ones.
    static const EventPassTraits traits{
        [] { return Ref<EventLDBInstance>(EventLDBBeginnerManager::LiveEvent().Get()); },
        [] { return OffersControllerEventLDBBeginnerPass().GetLiveEventLDBBeginnerPassOfferName(); },
        PurchaseFrom::EventPassLDBBeginner, "EventLDBBeginnerMainUI"};
    return traits;
}

const EventPassTraits& EventPassTraits::LDBFake()
{
    static const EventPassTraits traits{[] { return Ref<EventLDBInstance>(EventLDBFakeManager::LiveEvent().Get()); },
        [] { return OffersControllerEventLDBFakePass().GetLiveEventLDBFakePassOfferName(); },
        PurchaseFrom::EventPassLDBFake, "EventLDBFakeMainUI"};
    return traits;
}

bool EventPassTraits::IsAlreadyPurchased() const
{
    const Ref<EventLDBInstance> event = LiveEvent();
    // Without a live event the pass counts as not purchased.
    return event && event->IsAlreadyPurchasedEventPass();
}

void EventPassTraits::Buy(const OffersInfoConfigLibData& offer, const std::function<void()>& onGranted) const
{
    const Ref<EventLDBInstance> event = LiveEvent();
    // Refused before the click is tracked or the purchase begins, and onGranted is not called.
    if (!event || !IAPPurchaseRestoreController::CanGrantEventPass(Source))
        return Log::Warning("[EventPass] {} is not sold once its event has stopped taking passes", offer.OfferName);
    event->Manager().Tracking().ClickPurchaseInInfo(
        event->GetEventID(), event->GetEventName(), event->GetEventStartTimestamp());
    Purchases::Buy(
        Purchases::ProductOf(offer, Source),
        [&onGranted](const PurchaseItemData& purchase) {
            // The grant comes before onGranted, so the views refreshed there already see its
            // result.
            IAPPurchaseRestoreController::CallbackPurchaseSuccess(purchase);
            onGranted();
        },
        [](const PurchaseItemData& purchase) { IAPPurchaseRestoreController::CallbackPurchaseFailed(purchase); });
}

void EventLDBPassInfoView::OnCreated()
{
    BaseView::OnCreated();
    LoadingUI();
}

void EventLDBPassInfoView::LoadingUI()
{
    // Once the pass is owned, the offer name and price are left untouched.
    if (Traits().IsAlreadyPurchased())
        return;
    // The name must be loaded first, since LoadingPrice finds the offer by currentPackageName.
    LoadingPackage();
    LoadingPrice();
}

void EventLDBPassInfoView::LoadingPackage()
{
    currentPackageName = Traits().LiveOfferName();
}

void EventLDBPassInfoView::LoadingPrice()
{
    // A name that matches no offer leaves the label's text as it was.
    if (const OffersInfoConfigLibData* offer = OffersController::GetOfferDataByName(currentPackageName))
        TxtPrice->SetText(Purchases::PriceText(offer->DefaultPrice));
}

void EventLDBPassInfoView::OnClickBtnBuy()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    const OffersInfoConfigLibData* offer
        = currentPackageName.empty() ? nullptr : OffersController::GetOfferDataByName(currentPackageName);
    if (!offer)
        return;
    const EventPassTraits& traits = Traits();
    traits.Buy(*offer, [self = Ref(this), &traits] {
        // The popup may be gone when the purchase completes. PopView names only a layer, so going
        // on without this test could close another popup.
        if (!self)
            return;
        ViewManager::SendEvent(traits.MainUI, "REFRESH_UI");
        ViewManager::SendEvent("GameplayMainUI", "REFRESH_UI");
        ViewManager::PopView(VIEW_LAYER::POPUP);
        ToolTipView::ShowMessage("ThankYouForPurchasing");
    });
}

} // namespace ct
