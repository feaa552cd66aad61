/*
 * Offers a supply of one currency, paid for by watching an ad or with diamonds. The currency is
 * picked up once from the session when the popup is created, and the amount, the parts shown and
 * the ad wait all follow from it. Both ways of paying end in AddResource, which closes the popup,
 * grants the supply and tells the other popups to refresh. Only the ad path starts a new wait, and
 * that wait is kept in the saved data, so it outlasts the popup.
 */
#include "screens/storage/cat/popup_cat_supply_view.h"

#include "common/tooltips/tool_tip_view.h"
#include "config/event_tables.h"
#include "core/clock/time_controller.h"
#include "core/game_data.h"
#include "core/hub/main_game_sound.h"
#include "core/hub/main_single_params.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_tier.h"
#include "core/utils/main_game_utils.h"
#include "data/enums/screens.h"
#include "data/parameter_records.h"
#include "data/user_data.h"
#include "engine/templates/component_type.h"
#include "framework/data_controller.h"
#include "framework/views/view_manager.h"
#include "online/analytics/analytics_log_tracking.h"
#include "progression/world_map/world_map_controller.h"
#include "screens/hud/gameplay_main_ui_view.h"
#include "shop/ads/ad_mediation_manager.h"

namespace ct {

using enum RESOURCE_CONSUMABLES;

static constexpr int32_t kEnergySupply = 10;
// The same price applies to each currency, and both the label and the charge read it from here.
static constexpr int32_t kDiamondPrice = 10;

REGISTER_COMPONENT(PopupCatSupplyView, BaseView)

void PopupCatSupplyView::OnCreated()
{
    // An opener that leaves no currency in the session gets the cash supply.
    resourceName = DataController::TakeSession<RESOURCE_CONSUMABLES>("PopupCatSupplyCurrency").value_or(Cash);
    LoadUI();
    MainGame::Sound().PlaySound(AudioLibrarySounds::cat_popup);
}

void PopupCatSupplyView::LoadUI()
{
    ResourceHintUI->SetResourceName(GeneralResourceData(resourceName, 1));
    TxtResourceValue->SetText(std::to_string(Amount()));
    TxtDiamondPrice->SetText(std::to_string(kDiamondPrice));
    for (const Ref<Node>& part : ObjCash)
        part->SetActive(resourceName == Cash);
    ObjDiamond->SetActive(WorldMapController::WorldMapTypeCurrent() == WorldMapType::GamePlay);
    ObjGoToSkipAds->SetActive(!UserData::SingleParams().AlreadyBoughtSkipAdsPackage);
    // False only shows the wait as it stands. LoadUI also runs when the countdown ends, so passing
    // true here would start the wait over each time.
    CalculateWatchAds(false);
}

// Any currency other than energy and the event's gets the cash amount. A missing event row gives
// 0.
int64_t PopupCatSupplyView::Amount() const
{
    if (resourceName == Energy)
        return kEnergySupply;
    if (resourceName != EventLDBCurrency)
        return GameData::Tier().CashSupply();
    const EventParamRow* row = EventLDBFakeSingleParamsConfig::Instance->Index_Param.Find("CatSupplyEventLDBCurrency");
    return row ? row->ValueInt : 0;
}

// Answers a reference into the saved data, so assigning to it starts a new wait. Energy, event
// currency and cash each have their own timestamp, so a video for one does not hold up the others.
Masked<int64_t>& PopupCatSupplyView::LastVideoTimestamp() const
{
    SingleParams& saved = UserData::SingleParams();
    if (resourceName == Energy)
        return saved.LastEnergyCatSupplyTimestamp;
    return resourceName == EventLDBCurrency ? saved.LastEventCurrencyCatSupplyTimestamp
                                            : saved.LastCashCatSupplyTimestamp;
}

void PopupCatSupplyView::CalculateWatchAds(bool isSetNewCountDown)
{
    const int64_t now = TimeController::GetTimestampFromRealTime();
    if (isSetNewCountDown)
        LastVideoTimestamp() = now;
    // The time left is the last video plus the countdown, less now: a video at 1000 with a
    // countdown of 300 leaves 200 at 1100. Zero or less brings the ad button back.
    const int64_t wait = SaturatingAdd<int64_t>(
        LastVideoTimestamp(), MainGame::SingleParamsTier().CatSupplyWatchAdsCountdownSeconds() - now);
    GOWatchAds->SetActive(wait <= 0);
    GOWatchAdsCountDown->SetActive(wait > 0);
    // The extra second makes the counter end after the wait itself, so LoadUI then finds no time
    // left and shows the button.
    if (wait > 0)
        TimeCounterWatchAds->SetTimeCounter(static_cast<double>(wait) + 1, [this] { LoadUI(); });
}

void PopupCatSupplyView::OnclickGetNow()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // The wait starts inside the reward callback, so a request that brings no reward does not use
    // up the video.
    AdMediationManager::RequestReward(SHOW_WATCH_ADS_FROM::CAT_SUPPLY, this, [this] {
        AddResource();
        CalculateWatchAds(true);
    });
}

void PopupCatSupplyView::OnclickDiamonds()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    const GeneralResourceData price(Diamond, kDiamondPrice);
    if (!MainGame::UserResourceManager().CheckResourcesAvailable(price))
        return ToolTipView::ShowMessage("NotEnoughDiamonds");
    // Diamonds are taken before the supply is given, and only once the balance has been checked.
    MainGame::UserResourceManager().Sub(price);
    AnalyticsLogTracking::TrackingSpendResource(
        "Collect Cash from Cash Supply by Diamond", "Consumables", "Diamond", kDiamondPrice);
    AddResource();
}

void PopupCatSupplyView::AddResource()
{
    CloseSelf();
    // The amount is read once, so the effect, the balance and the tracking agree.
    const GeneralResourceData supply(resourceName, Amount());
    if (resourceName != EventLDBCurrency)
        MainGame::Sound().PlaySound(AudioLibrarySounds::ui_cash_collected);
    if (resourceName == Energy) {
        ToolTipView::ShowResourceValue(supply);
    } else {
        GameplayMainUIView::PlayEffectAndCollectResource(supply.ResourceName, supply.ValueLong(),
            MainGame::Utils().GetSpriteFromGeneralResourceData(supply), TxtResourceValue->GetNode()->WorldPosition());
    }
    MainGame::UserResourceManager().Add(supply);
    AnalyticsLogTracking::TrackingEarnResource(
        "Collect from Cat Supply", "Consumables", supply.ResourceName, supply.ValueLong());
    // Sent after the balance has changed, so the popups that refresh read the new amount.
    ViewManager::SendEventLayer(VIEW_LAYER::POPUP, "REFRESH_UI");
}

void PopupCatSupplyView::OnClickGoToSkipAds()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // The tab and the offer to focus go into the session before ShopMain is pushed, so they are
    // there when it opens.
    DataController::SetSession(SESSION_TYPE::OPEN_TAB_NAME, "BTN_PACK");
    DataController::SetSession(SESSION_TYPE::SHOP_MAIN_OFFER_FOCUS, "OfferPackSkipAds");
    CloseSelf();
    ViewManager::PushView("ShopMain", VIEW_LAYER::POPUP);
}

void PopupCatSupplyView::OnclickClose()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_popup_close);
    CloseSelf();
}

} // namespace ct
