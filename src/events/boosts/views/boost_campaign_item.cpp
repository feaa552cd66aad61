/*
 * Shows one booster in the popup and lets the player start it with an item, diamonds or a video.
 * Each way of starting settles its own price first and then meets the others in ActivateBoost,
 * which starts the time, updates the staff, counts the use, saves and redraws. LoadUI derives the
 * whole display from the controller and the player's resources, and runs again after an action, a
 * resource change or the end of the countdown. Trips to the shop are sent as messages that the
 * popup's OnUIEvent handles.
 */
#include "events/boosts/views/boost_campaign_item.h"

#include "common/tooltips/tool_tip_view.h"
#include "core/hub/main_game_sound.h"
#include "core/hub/main_single_params.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/utils/main_game_utils.h"
#include "data/parameter_records.h"
#include "data/user_data.h"
#include "engine/templates/component_type.h"
#include "events/boosts/boost_campaign_controller.h"
#include "events/boosts/views/popup_boost_campaign_view.h"
#include "framework/text/localization.h"
#include "framework/text/localized_text.h"
#include "online/analytics/analytics_log_tracking.h"
#include "progression/world_map/world_map_controller.h"
#include "shop/ads/ad_mediation_manager.h"
#include "simulation/game_play.h"
#include "simulation/staff/staff_controller.h"

namespace ct {

REGISTER_COMPONENT(BoostCampaignItem, Component)

namespace {

using Boosts = BoostCampaignController;

// Asked afresh each time, so the item follows the map the player is on.
WorldMapType Map()
{
    return WorldMapController::WorldMapTypeCurrent();
}

void Click()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
}

// Display, check and payment all take the price from here, so they cannot disagree.
GeneralResourceData DiamondPrice()
{
    return {RESOURCE_CONSUMABLES::Diamond, MainGame::SingleParams().DiamondsPerBooster()};
}

// Gives each booster its own video source, so that requests can be told apart.
SHOW_WATCH_ADS_FROM VideoSourceOf(BoostType type)
{
    using enum SHOW_WATCH_ADS_FROM;
    switch (type) {
    case BoostType::BoostStaffSkill: return BOOST_ACTIVATE_SKILL_ADS;
    case BoostType::BoostTip: return BOOST_TIP;
    case BoostType::BoostCustomer: return BOOST_CUSTOMERS;
    case BoostType::BoostNoDistraction: return BOOST_NO_DISTRACTION;
    case BoostType::BoostCookingTime: return BOOST_COOKING_TIME;
    }
    return UNKNOWN;
}

} // namespace

void BoostCampaignItem::OnStart()
{
    LoadUI();
    // The shop opens over this popup, and may sell the player more.
    MainGame::UserResourceManager().AddCallbackWhenDirty(this, &BoostCampaignItem::LoadUI);
}

void BoostCampaignItem::LoadUI()
{
    // Read before anything else, because this call may renew the booster by auto-play and use up
    // an item. The counts below then already include that.
    const float remain = Boosts::GetRemainSeconds(BoostType, Map(), true);
    // The end of the countdown leads back to LoadUI, whose question about the remaining time is
    // what gives auto-play its chance to renew.
    TimeCounterBoost->SetTimeCounter(remain, [this] { LoadUI(); });
    TxtTitle->SetText(LocalizedText::FirstWordToUpper(Localize(ToString(BoostType) + "Short")));
    TxtTotal->SetText(std::to_string(Owned()));
    TxtDiamondPrice->SetText(DiamondPrice().ResourceValue);

    const bool isOff = remain <= 0;
    const bool hasItem = Owned() > 0;
    const bool isRestaurant = Map() == WorldMapType::GamePlay;
    // At most one of the three start buttons shows, and none while the booster runs. With no item
    // left, the restaurant offers diamonds and other maps offer a video. The add button depends on
    // the item count alone, so it can show during a run.
    BtnAdd->SetActive(isRestaurant && !hasItem);
    BtnActivate->SetActive(isOff && hasItem);
    BtnUseByDiamond->SetActive(isOff && !hasItem && isRestaurant);
    BtnUseWatchAds->SetActive(isOff && !hasItem && !isRestaurant);
    BtnAutoPlayOn->SetActive(Boosts::IsAutoPlay(BoostType, Map()));
    // Taken from the other button's new state, so this line has to follow the one above.
    BtnAutoPlayOff->SetActive(!BtnAutoPlayOn->IsActiveSelf());
}

// The caller must already have taken the price, because nothing is checked or charged here.
void BoostCampaignItem::ActivateBoost()
{
    Boosts::ActiveBoost(BoostType, Map());
    // Read after the start, so the staff's icons get the full duration. This variant leaves
    // auto-play out and so cannot spend an item.
    const int32_t seconds = Boosts::GetRemainSecondsFromBoost(BoostType, Map());
    // The ct:: is needed because the member BoostType hides the enum inside this class.
    if (BoostType == ct::BoostType::BoostNoDistraction)
        GamePlay::Staffs().ActiveStaffsNoDistractionHeadIcon(seconds);
    else if (BoostType == ct::BoostType::BoostStaffSkill)
        GamePlay::Staffs().ActiveStaffsActiveSkillHeadIcon(seconds);
    Boosts::CountUse();
    // Comes after the start and the quest count, so both are in the save, together with the price
    // the caller took.
    MainGame::Utils().SaveGame(false);
    LoadUI();
}

void BoostCampaignItem::OnBtnActivate()
{
    Click();
    // The count is checked again at the press, so a stale button cannot take an item the player no
    // longer has.
    if (Owned() <= 0)
        return;
    MainGame::UserResourceManager().Sub(ToString(BoostType), 1);
    ActivateBoost();
    AnalyticsLogTracking::TrackingBoostCampaignUsing(ToString(BoostType), "activate");
}

void BoostCampaignItem::OnBtnUseByDiamond()
{
    Click();
    // Nothing is charged when the diamonds fall short; the player is sent to the shop's currency
    // tab and told why.
    if (!MainGame::UserResourceManager().CheckResourcesAvailable(DiamondPrice())) {
        PopupBoostCampaignView->SendEvent(PopupBoostCampaignView->ViewName, "GO_TO_SHOP_DIAMOND");
        return ToolTipView::ShowMessage("NotEnoughDiamonds");
    }
    MainGame::UserResourceManager().Sub(DiamondPrice());
    ActivateBoost();
    AnalyticsLogTracking::TrackingBoostCampaignUsing(ToString(BoostType), "diamonds");
}

void BoostCampaignItem::OnBtnUseByWatchAds()
{
    Click();
    // The start sits in the callback, so asking for a video does not start the booster by itself.
    // The map is read at that moment too, not at the press.
    AdMediationManager::RequestReward(VideoSourceOf(BoostType), this, [this] {
        ActivateBoost();
        // Owners of the skip-ads package are left out of the count of watched videos.
        if (!UserData::SingleParams().AlreadyBoughtSkipAdsPackage)
            AnalyticsLogTracking::TrackingBoostCampaignUsing(ToString(BoostType), "watchAds");
    });
}

void BoostCampaignItem::OnBtnAdd()
{
    Click();
    PopupBoostCampaignView->SendEvent(PopupBoostCampaignView->ViewName, "GO_TO_SHOP_PACK");
}

// Turning it on does not start a booster that is off; it only lets a running one renew at its end.
// The switch applies to all maps, not just this one.
void BoostCampaignItem::SwitchAutoPlay(bool isOn)
{
    Click();
    ToolTipView::ShowMessage(isOn ? "UIText_AutoPlayTurnOn" : "UIText_AutoPlayTurnOff");
    Boosts::SetAutoPlay(isOn, BoostType, Map());
    LoadUI();
}

void BoostCampaignItem::OnClickDescription()
{
    Click();
    const std::string key = ToString(BoostType) + "Full";
    const int32_t seconds = Boosts::GetAffectInSeconds(BoostType);
    const std::optional<int32_t> percent = Boosts::GetEffectPercent(BoostType);
    // The texts take the percentage first and the seconds second. Boosters without a strength take
    // only the seconds, so their texts must not expect two values.
    PopupBoostCampaignView->ShowDescription(percent ? Localize(key, *percent, seconds) : Localize(key, seconds));
}

int64_t BoostCampaignItem::Owned() const
{
    return MainGame::UserResourceManager().GetResourceConsumableValue(ToString(BoostType));
}

} // namespace ct
