#pragma once

#include "data/enums/simulation.h"

#include <cstdint>
#include <string_view>

/// One function for each event. The names, the parameters and their order are what the back end expects.
namespace ct::AnalyticsLogTracking {

using Text = std::string_view;

void SetAnalyticsConsent(bool hasConsent);

/// Every gain and spend reports here. Neither is sent.
inline void TrackingEarnResource(Text /*from*/, Text /*resourceGroup*/, Text /*resourceName*/, int64_t /*quantity*/) { }
inline void TrackingSpendResource(Text /*from*/, Text /*resourceGroup*/, Text /*resourceName*/, int64_t /*quantity*/) {
}

void TrackingRestaurantLvUp();
void TrackingQuestProgression(int32_t index, Text questName);
void TrackingQuestDaily(Text questName, Text questStatus);
void TrackingTutorial(Text tutorialStep);
void TrackingChainQuest(VISITOR_TYPE questType, Text questID, int32_t step, bool isDone);
/// Before LastTimeChangeMapTimestamp is moved on: it reports the time spent on the stage that was left.
void TrackingWorldMapChangeMap();

void TrackingWatchAds(bool result, Text adsPlacement);
/// For a member of SHOW_WATCH_ADS_FROM.
void TrackingWatchAds(bool result, NamedEnum auto adsFrom)
{
    TrackingWatchAds(result, ToString(adsFrom));
}

void TrackingBoostCampaignEngage();
void TrackingBoostCampaignUsing(Text boostName, Text useBy);

void TrackingEventBeginnerEngage(Text eventID, int64_t startEventTimestamp);
void TrackingEventBeginnerEarn(Text eventID, int64_t startEventTimestamp, int32_t mileStoneLevel, bool isFree);
void TrackingEventBeginnerClickPurchase(Text eventID, int64_t startEventTimestamp);
void TrackingEventBeginnerClickPurchaseInInfo(Text eventID, int64_t startEventTimestamp);
void TrackingEventBeginnerPurchaseSuccess(Text eventID, int64_t startEventTimestamp);
void TrackingEventBeginnerPurchaseFail(Text eventID, int64_t startEventTimestamp, Text message);

/// The two leaderboard events report alike: `TrackingEventLDBFake.Engage(id, name, start)`.
struct LeaderboardTracking {
    Text Family;
    Text EarnEvent;

    void Engage(Text eventID, Text eventName, int64_t startEventTimestamp) const;
    void Earn(Text eventID, Text eventName, int64_t startEventTimestamp, int32_t mileStoneLevel, bool isFree) const;
    void BuyMilestone(Text eventID, Text eventName, int32_t mileStoneLevel, int32_t diamond) const;
    void ResetMilestone(Text eventID, Text eventName, int64_t startEventTimestamp) const;
    void ClickPurchase(Text eventID, Text eventName, int64_t startEventTimestamp) const;
    void ClickPurchaseInInfo(Text eventID, Text eventName, int64_t startEventTimestamp) const;
    void PurchaseSuccess(Text eventID, Text eventName, int64_t startEventTimestamp) const;
    void PurchaseFail(Text eventID, Text eventName, int64_t startEventTimestamp, Text message) const;
    void Rank(Text eventID, Text eventName, int64_t score, int32_t rank) const;
};

// The back end knows the first one's earn event by this spelling.
inline constexpr LeaderboardTracking TrackingEventLDBBeginner{"ldbbeginner", "bq_event_ldbbeginnere_earn"};
inline constexpr LeaderboardTracking TrackingEventLDBFake{"ldbfake", "bq_event_ldbfake_earn"};

} // namespace ct::AnalyticsLogTracking
