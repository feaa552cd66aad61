/*
 * Shows the income earned while the player was away and pays it out plain or doubled. OnStart
 * reads the amount and fixes the currency in generalResource, which Collect uses later. The claim,
 * the video and the diamonds all end in Collect, each with its own type; it has GameDataTier pay,
 * sends the paid amount flying to the HUD and closes the popup. The close button skips Collect and
 * goes straight to ActionClose.
 */
#include "shop/ads/views/popup_offline_reward_view.h"

#include "common/tooltips/tool_tip_view.h"
#include "config/tier_tables.h"
#include "core/game_data.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_tier.h"
#include "core/utils/main_game_utils.h"
#include "data/enums/screens.h"
#include "engine/templates/component_type.h"
#include "framework/data_controller.h"
#include "framework/text/localization.h"
#include "progression/world_map/world_map_controller.h"
#include "screens/hud/gameplay_main_ui_view.h"
#include "shop/ads/ad_mediation_manager.h"

namespace ct {

REGISTER_COMPONENT(PopupOfflineRewardView, BaseView)

void PopupOfflineRewardView::OnStart()
{
    GameDataTier& tier = GameData::Tier();
    const int64_t amount = tier.OfflineIncomeCash();
    const auto* row = tier.TierAchievementDataInWorldMapLimit();
    CashReward->SetText(Format("+{0}", amount));
    // An income of 300 is shown as +300 and +600. These labels are only a preview, as the amount
    // paid is settled in Collect.
    CashReward2x->SetText(Format("+{0}", 2 * amount));
    IncomeCash->SetRichText(Localize("CurrentIncome", tier.OfflineIncomeCashPerMin()));
    // Without a row for the tier the cap is shown as 0.
    IncomeCap->SetRichText(Localize("OfflineIncomeCap", row ? row->OfflineIncomeTime : 0));
    OfflineTime->SetRichText(Localize(
        "YouOffline", MainGame::UserResourceManager().GetUserResourceByCurrentScene().OfflineTime.OfflineMins.Get()));
    TxtGemPrice->SetText(std::to_string(GameDataTier::kDiamondsToDoubleOfflineIncome));

    // The event map pays in its own currency and hides the diamond offer, which leaves the plain
    // claim and the video.
    const bool mapEvent = WorldMapController::WorldMapTypeCurrent() == WorldMapType::EventLDBFake;
    const RESOURCE_CONSUMABLES currency
        = mapEvent ? RESOURCE_CONSUMABLES::EventLDBCurrency : RESOURCE_CONSUMABLES::Cash;
    // Has to be filled before the sprite is asked for, and it stays as the record that Collect
    // pays from.
    generalResource = {ToString(RESOURCE_GROUP::Consumables), ToString(currency), std::to_string(amount)};
    ImgCash->SetSprite(MainGame::Utils().GetSpriteFromGeneralResourceData(generalResource, true));
    TransGemClaim->SetActive(!mapEvent);
}

void PopupOfflineRewardView::OnclickClaim()
{
    Collect(COLLECT_OFFLINE_TYPE::NORMAL, *ImgCash->GetNode());
}

void PopupOfflineRewardView::OnclickX2Ads()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // For an owner of the skip package the grant runs inside this call and closes the popup, so
    // nothing that needs it open may follow.
    AdMediationManager::RequestReward(SHOW_WATCH_ADS_FROM::OFFLINE_REWARDS, this, [this] { ReceiveWatchAdsRewards(); });
}

void PopupOfflineRewardView::ReceiveWatchAdsRewards()
{
    Collect(COLLECT_OFFLINE_TYPE::ADS_X2, *TransAdsClaim);
}

void PopupOfflineRewardView::OnclickX2Gem()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    const int64_t diamonds = MainGame::UserResourceManager().GetResourceConsumableValue(RESOURCE_CONSUMABLES::Diamond);
    // Holding exactly the price is enough. With one diamond less only the message appears, and the
    // popup stays open for another choice.
    if (diamonds < GameDataTier::kDiamondsToDoubleOfflineIncome)
        ToolTipView::ShowMessage("NotEnoughDiamonds");
    else
        Collect(COLLECT_OFFLINE_TYPE::GEM_X2, *TransGemClaim);
}

void PopupOfflineRewardView::OnclickClose()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_popup_close);
    ActionClose();
}

void PopupOfflineRewardView::Collect(COLLECT_OFFLINE_TYPE type, const Node& effectStart)
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_cash_collected);
    // The type decides how much is paid, so the flight takes the amount returned here and not the
    // one on the labels.
    const int64_t paid = GameData::Tier().CollectOfflineIncome(type, generalResource);
    // The start position is read before ActionClose, while the popup's nodes are still in place.
    GameplayMainUIView::PlayEffectAndCollectResource(generalResource.ResourceName, paid,
        MainGame::Utils().GetSpriteFromGeneralResourceData(generalResource), effectStart.WorldPosition());
    ActionClose();
}

// It closes itself rather than the top popup: something may have opened over it during a video.
void PopupOfflineRewardView::ActionClose()
{
    // An empty callback tests false and is skipped. It runs before the HUD is told to refresh and
    // while this popup still exists.
    if (const auto refresh = DataController::GetSession<std::function<void()>>(SESSION_TYPE::REFRESH_OFFLINE_INCOME))
        refresh();
    SendEvent("GameplayMainUI", "REFRESH_UI");
    CloseSelf();
}

} // namespace ct
