/*
 * Runs a daily gift and, while that is used up, rewarded videos with a wait between them. Two
 * saved timestamps decide the state: when the gift was last taken and when a video last paid out.
 * CheckAndShowFreeEarn reads them and picks the state, ChangeState shows it, and both rewards end
 * by going through the check again. LoadingUI has to come first, since showing a state reads
 * configData.
 */
#include "shop/store/shop_currency_item_free.h"

#include "common/tooltips/tool_tip_view.h"
#include "common/widgets/time_counter.h"
#include "config/shop_tables.h"
#include "core/clock/time_controller.h"
#include "core/hub/main_game_sound.h"
#include "core/hub/main_single_params.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/utils/main_game_utils.h"
#include "data/user_data.h"
#include "engine/templates/component_type.h"
#include "platform/log.h"
#include "shop/ads/ad_mediation_manager.h"
#include "shop/offers/goods.h"
#include "shop/offers/iap_purchase_restore_controller.h"
#include "shop/store/shop_day.h"

namespace ct {

REGISTER_COMPONENT(ShopCurrencyItemFree, Component)

namespace {

constexpr int64_t TotalSecondsWaitingWatchAds = 300;

int64_t SecondsUntilNextVideo()
{
    // Zero or less once the wait is over. With the last video at 1000 and the time now 1120 this
    // is 1000 + (300 - 1120) = 180. A timestamp of 0 lies so far back that no wait is left.
    return SaturatingAdd<int64_t>(UserData::ShopData().CurrencyWatchAdsLastTimestamp,
        TotalSecondsWaitingWatchAds - TimeController::GetTimestampFromRealTime());
}

GeneralResourceData VideoReward()
{
    return {RESOURCE_CONSUMABLES::Diamond, MainGame::SingleParams().ShopCurrencyWatchAdsRewardDiamond()};
}

} // namespace

bool ShopCurrencyItemFree::IsCanFreeEarn()
{
    return ShopDay::HasTurnedSince(UserData::ShopData().CurrencyFreeEarnLastTimestamp);
}

bool ShopCurrencyItemFree::CheckCountDownAndWatchAds()
{
    return SecondsUntilNextVideo() <= 0;
}

void ShopCurrencyItemFree::LoadingUI(const ShopCurrencyConfigLibData& config)
{
    configData = &config;
    if (IAPPurchaseRestoreController::ShopCurrencyGetRewardsFull(config).empty())
        Log::Error("[ShopCurrencyItemFree] {} gives nothing", config.PackName);
    SetActive(true);
    CheckAndShowFreeEarn();
}

void ShopCurrencyItemFree::CheckAndShowFreeEarn()
{
    if (IsCanFreeEarn()) {
        // Ends any wait, so that a video is on offer as soon as this gift is taken.
        UserData::ShopData().CurrencyWatchAdsLastTimestamp = 0;
        return ChangeState(MyState::FreeEarn);
    }
    ChangeState(CheckCountDownAndWatchAds() ? MyState::CountDown_And_WatchAds : MyState::CountDown_Both);
    // Also writes out what a gift or a video has just granted, since both handlers end here.
    MainGame::Utils().SaveGame(false);
    SetCountTimeFree();
}

void ShopCurrencyItemFree::SetCountTimeFree()
{
    // When the day turns, the state is picked anew, which brings the gift back.
    ShopDay::CountDownToTurn(*TimeCounterFree, UserData::ShopData().CurrencyFreeEarnLastTimestamp, "SetCountTimeFree",
        [this] { CheckAndShowFreeEarn(); });
}

void ShopCurrencyItemFree::ChangeState(MyState state)
{
    GOButtonFree->SetActive(state == MyState::FreeEarn);
    ObjFreeNote->SetActive(state == MyState::FreeEarn);
    GOCountDownGroup->SetActive(state != MyState::FreeEarn);
    GOButtonWatchAds->SetActive(state == MyState::CountDown_And_WatchAds);
    GOButtonWatchAdsCountDown->SetActive(state == MyState::CountDown_Both);
    if (state == MyState::CountDown_Both) {
        // When this runs out only the shown state changes. The countdown to the next gift goes on
        // undisturbed.
        TimeCounterWatchAds->SetTimeCounter(
            static_cast<double>(SecondsUntilNextVideo()), [this] { ChangeState(MyState::CountDown_And_WatchAds); });
    }

    const auto gifts = IAPPurchaseRestoreController::ShopCurrencyGetRewardsFull(*configData);
    // A gift without goods falls back to the video's amount, since front() of an empty list is
    // undefined.
    const GeneralResourceData shown = state == MyState::FreeEarn && !gifts.empty() ? gifts.front() : VideoReward();
    TxtMainReward->SetText("x" + shown.ResourceValue);
}

void ShopCurrencyItemFree::OnClickFree()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_collect_iap_item);
    if (IsCanFreeEarn()) {
        const auto gifts = IAPPurchaseRestoreController::ShopCurrencyGetRewardsFull(*configData);
        Goods::Grant(gifts, "Currency Item Free");
        Goods::ShowGained(gifts);
        // Has to be set before CheckAndShowFreeEarn, which would otherwise offer the same gift
        // again.
        UserData::ShopData().CurrencyFreeEarnLastTimestamp = TimeController::GetTimestampFromRealTime();
    } else {
        Log::Error("Hack Free Button!");
    }
    CheckAndShowFreeEarn();
}

void ShopCurrencyItemFree::OnClickWatchAds()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // A video is accepted only in the state that shows its button. The log tells the two refusals
    // apart: 1 when the gift is due, 2 when the wait still runs.
    if (IsCanFreeEarn() || !CheckCountDownAndWatchAds()) {
        Log::Error("Hack Watch Ads Button {}!", IsCanFreeEarn() ? 1 : 2);
        return CheckAndShowFreeEarn();
    }
    AdMediationManager::RequestReward(
        SHOW_WATCH_ADS_FROM::SHOP_CURRENCY_FREE, this, [this] { ReceiveWatchAdsRewards(); });
}

void ShopCurrencyItemFree::ReceiveWatchAdsRewards()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_collect_iap_item);
    // The wait starts when the reward comes, not at the click. If the day turned during the video,
    // CheckAndShowFreeEarn clears this stamp again and shows the gift.
    UserData::ShopData().CurrencyWatchAdsLastTimestamp = TimeController::GetTimestampFromRealTime();
    MainGame::UserResourceManager().Add(VideoReward());
    ToolTipView::ShowResourceValue(VideoReward());
    CheckAndShowFreeEarn();
}

} // namespace ct
