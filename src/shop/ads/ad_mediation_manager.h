#pragma once

#include "engine/reflect/enum.h"
#include "engine/scene/component.h"

namespace ct::platform {
enum class AdEvent;
}

namespace ct {

ENUM(SHOW_WATCH_ADS_FROM, UNKNOWN, CAT_SUPPLY, GIFT_CAT_REWARDS, OFFLINE_REWARDS, SHOP_CURRENCY_FREE, SHOP_ITEM,
    VISITOR_ADS, BOOST_ACTIVATE_SKILL_ADS, BOOST_TIP, BOOST_CUSTOMERS, BOOST_NO_DISTRACTION, BOOST_COOKING_TIME,
    LOGIN_7DAYS, SPEED_UP_TIME, VISITOR_QUEST, Total);

/// Keeps one rewarded video ready, shows it on request and pays what every video pays.
class AdMediationManager : public Component, public SingleInstance<AdMediationManager> {
public:
    using Callback = std::function<void(SHOW_WATCH_ADS_FROM, bool result)>;

    /// Leaving the game meanwhile is no absence.
    bool IsShowingAds = false;

    /// What a "watch" button calls. `grant` runs at once for a player who has bought their way out of videos, and
    /// otherwise after the video, if that was watched to its end and `requester` still exists.
    static void RequestReward(SHOW_WATCH_ADS_FROM from, Ref<Object> requester, std::function<void()> grant);

    static void Initiation();
    /// Comes before any controller exists.
    static void SetAdMediationConsent(bool consentGiven);
    static void ProcessQuestWhenWatchAdsDone();

    bool CheckCanShowRewardVideo(bool showPopUp);
    void ShowRewardedVideoButtonClicked(SHOW_WATCH_ADS_FROM from, Callback callback, bool instantly);
    void ProcessBeginShowingAds() { IsShowingAds = true; }
    void ProcessEndShowingAds() { IsShowingAds = false; }

private:
    static constexpr float kClickGuardSeconds = 3;
    static constexpr double kStartRetrySeconds = 180;

    void OnCreated() override;
    void OnUpdate() override;
    void OnApplicationPause(bool isPaused) override;

    void StartService();
    void LoadIfNotReady() const;
    void OnAdEvent(platform::AdEvent event);
    void GetRewardedVideo();
    void Answer(bool result);

    Callback callBackVideoAds;
    SHOW_WATCH_ADS_FROM adsFrom = SHOW_WATCH_ADS_FROM::UNKNOWN;
    float delayClickNextVideo = 0;
    bool isAlreadyInitAdMediation = false;
    double lastTimeInit = 0;
};

} // namespace ct
