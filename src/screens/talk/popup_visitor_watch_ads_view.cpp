/*
 * Runs the popup in which a visitor pays for watched videos. The rewards of the current rung are
 * worked out once, when the popup is created, and that stored list is what gets paid later. A tap
 * asks AdMediationManager for a video. Once it is granted, VideoLadder counts it, and either the
 * counter is refreshed or the list is paid, the ladder climbs and the visitor is seen off.
 */
#include "screens/talk/popup_visitor_watch_ads_view.h"

#include "common/tooltips/tool_tip_view.h"
#include "config/visitor_tables.h"
#include "core/clock/time_controller.h"
#include "core/game_data.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_customer.h"
#include "core/utils/main_game_utils.h"
#include "data/enums/screens.h"
#include "data/parameter_records.h"
#include "data/restaurant_records.h"
#include "data/user_data.h"
#include "engine/templates/component_type.h"
#include "framework/data_controller.h"
#include "framework/text/localization.h"
#include "online/analytics/analytics_log_tracking.h"
#include "platform/log.h"
#include "progression/quests/main_game_progression_quest.h"
#include "shop/ads/ad_mediation_manager.h"
#include "simulation/dining/visitors/video_ladder.h"
#include "simulation/dining/visitors/visitor.h"

namespace ct {

REGISTER_COMPONENT(PopupVisitorWatchAdsView, VisitorPopup)

void PopupVisitorWatchAdsView::OnCreated()
{
    // The session may hold no visitor. The strip and the rewards are still built then, while
    // LoadUI logs the error and leaves the portrait and the counter as they are.
    visitor = DataController::TakeSession<Ref<Visitor>>(SESSION_TYPE::POPUP_VISITOR_WATCH_ADS).value_or(nullptr);
    ChainWatchAdsItemInfoPrefab->BuildStrip(GameData::Customer().VisitorWatchAdsDataCount(), VideoLadder::Rung());
    ShowRewards(ChainWatchAdsItemInfo::RewardsOf(VideoLadder::Rung()));
    LoadUI();
}

void PopupVisitorWatchAdsView::LoadUI()
{
    if (!visitor)
        return Log::Error("Can not get session visitor watch ads");
    ShowVisitor();
    TxtWatched->SetText(Format("{0}/{1}", VideoLadder::VideosSeen(), VideoLadder::VideosNeeded()));
}

void PopupVisitorWatchAdsView::OnClickWatchAds()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_click);
    // The popup passes itself as requester as well as capturing this, so after a video the grant
    // is dropped if the popup no longer exists.
    AdMediationManager::RequestReward(SHOW_WATCH_ADS_FROM::VISITOR_ADS, this, [this] {
        ReceiveWatchAdsRewards();
        if (!UserData::SingleParams().AlreadyBoughtSkipAdsPackage)
            AnalyticsLogTracking::TrackingChainQuest(VISITOR_TYPE::WatchAds, "WatchAds", VideoLadder::Rung(), true);
    });
}

void PopupVisitorWatchAdsView::ReceiveWatchAdsRewards()
{
    using enum RESOURCE_CONSUMABLES;
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_collect_item);
    // On false nothing is paid, and the popup stays open with its counter refreshed.
    if (!VideoLadder::CountVideo())
        return LoadUI();

    UserData::SingleParams().LastVisitorAdsWatchedTimestamp = TimeController::GetTimestampFromRealTime();
    for (const GeneralResourceData& reward : resourceRewardList) {
        Grant(reward);
        if (reward.ResourceName == ToString(Cash) || reward.ResourceName == ToString(Diamond))
            FlyToDisplay(reward);
        else
            ToolTipView::ShowResourceValue(reward);
    }
    // The climb comes after the payout and before the save, so one save covers both the rewards
    // and the new rung.
    VideoLadder::Climb();
    MainGame::ProgressionQuest().AddProgressionQuestCounter(PROGRESS_QUEST_CODE::SERVE_VISITOR, 1);
    MainGame::Utils().SaveGame(false);
    SeeOff("UI_Watch_Video_Thank_You");
}

} // namespace ct
