/*
 * Runs the popup where the player takes three dish elements once enough tables are served.
 * OnCreated shows the claim group only when the target is met, and Claim relies on that. The
 * plain, video and diamond buttons all end in Claim, which differs only by amount and source, then
 * restarts the table count and closes the popup. Every way out goes through ClosePopup, which
 * first tells the gift cat popup to redraw its table progress.
 */
#include "screens/storage/cat/popup_gift_cat_reward_view.h"

#include "common/tooltips/tool_tip_view.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/utils/main_game_utils.h"
#include "data/restaurant_records.h"
#include "engine/templates/component_type.h"
#include "online/analytics/analytics_log_tracking.h"
#include "progression/quests/main_game_progression_quest.h"
#include "progression/tutorial/tutorial_manager.h"
#include "progression/tutorial/views/tutorial_view.h"
#include "screens/hud/gameplay_main_ui_view.h"
#include "shop/ads/ad_mediation_manager.h"
#include "simulation/game_play.h"

namespace ct {

static constexpr int32_t kDiamondsToDouble = 10;

REGISTER_COMPONENT(PopupGiftCatRewardView, BaseView)

void PopupGiftCatRewardView::OnCreated()
{
    const Storage& storage = MainGame::UserResourceManager().GetStorage();
    const int32_t tablesServedReward = storage.TablesServedReward;
    // A target of 0 or less means no gift is on offer: 5 tables against a target of 0 shows the
    // not-yet group, while 5 against 5 shows the claim group.
    const bool isEarned = tablesServedReward > 0 && storage.TablesServed >= tablesServedReward;
    ObjGroupClaim->SetActive(isEarned);
    ObjNotYet->SetActive(!isEarned);
    TxtDiamondPrice->SetText(std::to_string(kDiamondsToDouble));
}

void PopupGiftCatRewardView::OnUIEvent(std::string_view viewName, std::string_view message, const Payload& eventData)
{
    const Ref<TutorialView> overlay = MainGame::Tutorial().TutorialView;
    if (viewName != ViewName || message != "Tutorial_Click" || !overlay)
        return;
    const auto step = eventData.As<EnumTutorialStep>();
    // This button is on for the info step alone, so the claim step, or any other, switches it off
    // again.
    BtnBlank->SetActive(step == EnumTutorialStep::ClaimCatRewardInfo_Click);
    if (step == EnumTutorialStep::ClaimCatRewardInfo_Click) {
        // The doubling choices are hidden for the tutorial, and nothing here shows them again
        // while this popup lives.
        ObjClaimAds->SetActive(false);
        ObjClaimDiamond->SetActive(false);
        overlay->FocusToTarget(BtnBlank, true, 0);
    } else if (step == EnumTutorialStep::ClaimCatRewardClaim_Click) {
        overlay->FocusToTarget(BtnClaim, true, 0);
    }
}

void PopupGiftCatRewardView::OnclickClaimDishElement()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    Claim(1, "Collect from Cat Rewards");
}

void PopupGiftCatRewardView::OnclickAdsX2()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // The double grant sits in the callback, so the click by itself gives nothing.
    AdMediationManager::RequestReward(
        SHOW_WATCH_ADS_FROM::GIFT_CAT_REWARDS, this, [this] { Claim(2, "Collect Gift Cat rewards by Ads"); });
}

void PopupGiftCatRewardView::OnclickGemX2()
{
    constexpr std::string_view kFrom = "Collect Gift Cat rewards by Diamonds";
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    const GeneralResourceData price(RESOURCE_CONSUMABLES::Diamond, kDiamondsToDouble);
    // The balance is checked before Sub, so with 9 diamonds the player sees a message, pays
    // nothing and keeps the popup open.
    if (!MainGame::UserResourceManager().CheckResourcesAvailable(price))
        return ToolTipView::ShowMessage("NotEnoughDiamonds");
    MainGame::UserResourceManager().Sub(price);
    AnalyticsLogTracking::TrackingSpendResource(kFrom, "Consumables", "Diamond", kDiamondsToDouble);
    Claim(2, kFrom);
}

// The amount is per element, so a value of 2 hands out six pieces in all. The source text goes
// into the earning analytics unchanged.
void PopupGiftCatRewardView::Claim(int32_t each, std::string_view from)
{
    using enum RESOURCE_STORAGE;
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_collect_item);
    for (const auto& [element, icon] :
        {std::pair(DishElementNo1, ImgElement1), {DishElementNo2, ImgElement2}, {DishElementNo3, ImgElement3}}) {
        MainGame::UserResourceManager().Add(element, each);
        AnalyticsLogTracking::TrackingEarnResource(from, "ResourceStorage", ToString(element), each);
        // The sprite and position are read from the popup's own icons, so this must come before
        // ClosePopup.
        GameplayMainUIView::PlayEffectAndCollectResource(
            ToString(element), each, icon->GetSprite(), icon->GetNode()->WorldPosition());
    }

    Storage& storage = MainGame::UserResourceManager().GetStorage();
    // The count restarts at 0 and does not carry a surplus: 7 served against a target of 5 loses
    // the extra 2. Both counters change before the reward calculation and before the gift cat
    // popup is told to redraw.
    storage.TablesServed = 0;
    ++storage.GiftCatClaimedToDay;
    MainGame::Utils().CalculateGiftCatTableServedReward();
    MainGame::ProgressionQuest().AddProgressionQuestCounter(PROGRESS_QUEST_CODE::CLAIM_CAT_REWARD, 1);
    // There may be no running gameplay behind this popup, hence the test.
    if (GamePlay::Instance)
        GamePlay::Instance->RequestCheckCatCollect();
    ToolTipView::ShowMessage("Claimed");
    ClosePopup();
}

void PopupGiftCatRewardView::OnclickClose()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_popup_close);
    ClosePopup();
}

void PopupGiftCatRewardView::ClosePopup()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    SendEvent("PopupGiftCat", "REFRESH_TABLE_SERVE");
    CloseSelf();
}

} // namespace ct
