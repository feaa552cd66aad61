/*
 * Joins a request for a reward to the events of the ad service. RequestReward pays at once for
 * owners of the skip package; otherwise it checks that a video is ready and stores a callback,
 * which OnAdEvent later answers with true or false. IsShowingAds ties the events of one showing
 * together: it goes up before the video and comes down with the reward, the failure or the close.
 * Starting and loading run beside this, with OnUpdate retrying a start that has not succeeded.
 */
#include "shop/ads/ad_mediation_manager.h"

#include "common/tooltips/tool_tip_view.h"
#include "core/hub/main_game_view.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/utils/main_game_utils.h"
#include "data/parameter_records.h"
#include "data/user_data.h"
#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "events/leaderboard/event_ldb_beginner_manager.h"
#include "online/analytics/analytics_log_tracking.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/services/services.h"
#include "progression/quests/main_game_daily_quest.h"
#include "shop/ads/attribution_controller.h"

namespace ct {

REGISTER_COMPONENT(AdMediationManager, Component)

namespace {

platform::Ads& Service()
{
    return platform::Current().services->ads;
}

bool HasBoughtSkipAds()
{
    return UserData::SingleParams().AlreadyBoughtSkipAdsPackage;
}

void TrackImpression(const platform::AdImpression& impression)
{
    // An impression that reports no revenue is still logged, with a value of 0.
    const double revenue = static_cast<float>(impression.revenue.value_or(0));
    platform::Current().services->analytics.LogEvent({"ad_impression",
        {{"ad_platform", "adMediation"}, {"ad_source", impression.network}, {"ad_unit_name", impression.unitName},
            {"ad_format", impression.format}, {"currency", "USD"}, {"value", revenue}}});
    AttributionController::TrackingAdRevenue(impression);
}

} // namespace

void AdMediationManager::RequestReward(SHOW_WATCH_ADS_FROM from, Ref<Object> requester, std::function<void()> grant)
{
    // This path never reaches GetRewardedVideo, which counts the quest progress for a real video,
    // so the progress is counted here.
    if (HasBoughtSkipAds()) {
        grant();
        ProcessQuestWhenWatchAdsDone();
        return;
    }
    // The lambda copies its values because the answer can come long after this call has returned.
    // The requester is tested at that later moment, so that grant does not run on a screen that is
    // gone.
    const auto callback = [=](SHOW_WATCH_ADS_FROM source, bool result) {
        if (source != from || !result || !requester)
            return;
        grant();
        AnalyticsLogTracking::TrackingWatchAds(true, from);
    };
    // Passing true lets the check tell the player why no video can be shown.
    if (Instance->CheckCanShowRewardVideo(true))
        Instance->ShowRewardedVideoButtonClicked(from, callback, false);
}

void AdMediationManager::OnCreated()
{
    BecomeInstance();
}

void AdMediationManager::Initiation()
{
    if (!Instance->isAlreadyInitAdMediation)
        Instance->StartService();
}

void AdMediationManager::StartService()
{
    Log::Info("[AdMediation Manager] : Initiation");
    // Noted before the start, so that the wait for a retry is measured from this attempt.
    lastTimeInit = Time::Now();
    // The handlers are attached before Start, so that an event raised during it is not lost. The
    // service keeps this one, so it tests its reference in case the component is gone by then.
    Service().onEvent = [self = Ref(this)](platform::AdEvent event) {
        if (self)
            Guarded(self, [&] { self->OnAdEvent(event); });
    };
    Service().onImpression = TrackImpression;
    Service().Start(platform::Current().settings.Get("ads.app_key"));
}

void AdMediationManager::SetAdMediationConsent(bool consentGiven)
{
    Service().SetConsent(consentGiven);
}

void AdMediationManager::OnUpdate()
{
    // Unscaled time keeps the click guard running down while game time is slowed or stopped.
    if (delayClickNextVideo > 0)
        delayClickNextVideo -= Time::UnscaledDelta();
    // A start at second 20 that has not succeeded is retried once the clock passes 200. Each retry
    // sets lastTimeInit anew, so the next one waits its full 180 seconds too.
    if (!isAlreadyInitAdMediation && Time::Now() > lastTimeInit + kStartRetrySeconds)
        StartService();
}

void AdMediationManager::OnApplicationPause(bool isPaused)
{
    Log::Info("[AdMediation Manager] : Paused {}", isPaused);
    Service().SetPaused(isPaused);
}

bool AdMediationManager::CheckCanShowRewardVideo(bool showPopUp)
{
    const auto refuse = [showPopUp](DIALOG_MESSAGE_INFO reason) {
        if (showPopUp)
            MainGame::View().ShowDialogMessage(reason);
        return false;
    };
    if (!platform::Current().system->IsOnline()) {
        Log::Info("[AdMediation Manager] : CheckCanShowRewardVideo is Offline");
        return refuse(DIALOG_MESSAGE_INFO::IsOffine);
    }
    const bool isReady = Service().IsReady();
    Log::Info("[AdMediation Manager] : CheckCanShowRewardVideo available: {}", isReady);
    // The readiness was read before this call, so a load begun here serves a later request and
    // does not change the present answer.
    LoadIfNotReady();
    return isReady || refuse(DIALOG_MESSAGE_INFO::VideoNotAvailable);
}

void AdMediationManager::ShowRewardedVideoButtonClicked(SHOW_WATCH_ADS_FROM from, Callback callback, bool instantly)
{
    // A tap inside the guard time is answered with false at once and leaves callBackVideoAds
    // alone, so a request already under way still gets its own answer.
    if (delayClickNextVideo > 0) {
        Log::Info("Please do not harat Video Ads");
        if (callback)
            callback(from, false);
        return;
    }
    delayClickNextVideo = kClickGuardSeconds;
    callBackVideoAds = callback;
    adsFrom = from;

    if (HasBoughtSkipAds() || instantly) {
        GetRewardedVideo();
    } else if (Service().IsReady()) {
        // The flag has to be up before Show, because the Closed event reads it to tell a video cut
        // short from one already rewarded.
        ProcessBeginShowingAds();
        MainGame::Utils().SaveGame(false);
        Service().Show(ToString(from));
    } else {
        if (callback)
            callback(from, false);
        LoadIfNotReady();
    }
}

void AdMediationManager::LoadIfNotReady() const
{
    // Nothing is loaded until Started has arrived, even when a check asks earlier.
    if (isAlreadyInitAdMediation && !Service().IsReady())
        Service().Load(platform::Current().settings.Get("ads.rewarded_unit_id"));
}

void AdMediationManager::OnAdEvent(platform::AdEvent event)
{
    using enum platform::AdEvent;
    Log::Info("[AdMediation Manager] : event {}", static_cast<int>(event));
    switch (event) {
    case Started:
        isAlreadyInitAdMediation = true;
        LoadIfNotReady();
        break;
    case StartFailed: isAlreadyInitAdMediation = false; break;
    case DisplayFailed:
        ProcessEndShowingAds();
        Answer(false);
        break;
    case Rewarded:
        // With the flag already down, a Closed that follows only asks for the next load and gives
        // no second answer.
        ProcessEndShowingAds();
        GetRewardedVideo();
        LoadIfNotReady();
        break;
    case Closed:
        // Still showing means that it was cut short, and no reward is coming.
        if (std::exchange(IsShowingAds, false))
            Answer(false);
        LoadIfNotReady();
        break;
    case Loaded:
    case LoadFailed:
    case Displayed: break;
    }
}

void AdMediationManager::GetRewardedVideo()
{
    // The point and the quest progress do not depend on the answer: if the requester has gone, its
    // grant is skipped but these still count.
    MainGame::UserResourceManager().Add(RESOURCE_CONSUMABLES::VIPPoints, 1);
    AnalyticsLogTracking::TrackingEarnResource("Ads", "Consumables", "VIPPoints", 1);
    ProcessQuestWhenWatchAdsDone();
    Answer(true);
    ToolTipView::ShowMessage("UI_Watch_Video_Thank_You");
}

void AdMediationManager::Answer(bool result)
{
    // The callback is taken out before it is called. A second call finds nothing to answer, and a
    // request made from inside the callback keeps the one it has just stored.
    if (const Callback callback = std::exchange(callBackVideoAds, nullptr))
        callback(adsFrom, result);
}

void AdMediationManager::ProcessQuestWhenWatchAdsDone()
{
    MainGame::DailyQuest().AddDailyQuestCounter(DAILY_QUEST_CODE::WATCH_ADS, 1);
    EventLDBBeginnerManager::AddQuestToLiveEvent(EVENT_LDB_BEGINNER_QUEST_CODE::WATCH_ADS, 1);
}

} // namespace ct
