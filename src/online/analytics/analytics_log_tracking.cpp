/*
 * Turns game events into named analytics events with ordered parameters. A tracking function lists
 * its parameters, and SendTracking converts them for the platform's analytics service, then writes
 * the same list to the log. SendWelcome and SendLeaderboard stand in between for two families of
 * events: they build the event name from a step and put the shared parameters in front. User,
 * tier, day and elapsed time are read during the call, so a caller must report before it changes
 * any of them.
 */
#include "online/analytics/analytics_log_tracking.h"

#include "config/tier_tables.h"
#include "core/clock/time_controller.h"
#include "core/game_data.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_tier.h"
#include "core/utils/main_game_utils.h"
#include "data/parameter_records.h"
#include "data/user_data.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/services/services.h"
#include "progression/world_map/main_game_change_map_diary.h"

namespace ct::AnalyticsLogTracking {
namespace {

// One named value, held as text or as a 64-bit integer. The constructors let the lists below mix
// both kinds in plain braces. A string literal takes the text constructor, as a pointer is not
// std::integral.
struct Parameter {
    Parameter(Text name, Text text)
        : Name(name)
        , Value(std::string(text))
    {
    }
    template <std::integral Number>
    Parameter(Text name, Number number)
        : Name(name)
    {
        // bool is an integral type too, so it needs its own branch, or it would be sent as 1 or 0.
        // An isFree of true becomes the text "True", while a level of 5 stays the number 5.
        if constexpr (std::same_as<Number, bool>)
            Value = number ? "True" : "False";
        else
            Value = static_cast<int64_t>(number);
    }

    std::string ValueText() const
    {
        // Serves the log alone; the service receives the typed value.
        return std::visit([](const auto& value) { return fmt::format("{}", value); }, Value);
    }

    // Owns its text, because the Text passed in is just a view of the caller's characters.
    std::string Name;
    platform::AnalyticsValue Value;
};

using TrackingData = std::vector<Parameter>;

// Keeps the order of the list. The container's type is taken from AnalyticsEvent itself, so it
// follows the platform's declaration. With isShowDebug, the parameters are also logged as
// warnings, one line apiece.
auto ConvertTrackingDataToParameters(const TrackingData& trackingData, bool isShowDebug)
{
    decltype(platform::AnalyticsEvent::parameters) parameters;
    for (const Parameter& parameter : trackingData) {
        parameters.emplace_back(parameter.Name, parameter.Value);
        if (isShowDebug) {
            const bool isText = std::holds_alternative<std::string>(parameter.Value);
            Log::Warning("Key = {}; {} = {}", parameter.Name, isText ? "Text" : "Value", parameter.ValueText());
        }
    }
    return parameters;
}

void PrintTrackingLog(Text trackingName, const TrackingData& trackingData)
{
    std::string lines;
    for (const Parameter& parameter : trackingData)
        lines += fmt::format("\n{}:{};", parameter.Name, parameter.ValueText());
    // Doubled braces print as single ones. A lone parameter step of 2 comes out as the event's
    // name, then "{", "step:2;" and "}" on lines of their own.
    Log::Info("<color=green>[Tracking]</color>\n{}\n{{{}\n}}", trackingName, lines);
}

// The single way out to the service for the events below. The summary is logged whatever
// isShowDebug says; the flag just adds the warnings.
void SendTracking(Text trackingName, const TrackingData& trackingData, bool isShowDebug = false)
{
    platform::Current().services->analytics.LogEvent(
        {std::string(trackingName), ConvertTrackingDataToParameters(trackingData, isShowDebug)});
    PrintTrackingLog(trackingName, trackingData);
}

// Adds the negated timestamp with the saturating helpers, where a plain subtraction could overflow
// on extreme values. At 1000, a timestamp of 400 gives 1000 + (-400) = 600. A timestamp in the
// future gives a negative number, and 0 gives the full current time.
int64_t SecondsSince(int64_t timestamp)
{
    return SaturatingAdd(TimeController::GetTimestampFromRealTime(), SaturatingMultiply<int64_t>(timestamp, -1));
}

Parameter User()
{
    return {"userID", MainGame::Utils().GetUserID()};
}

Parameter RestaurantTier()
{
    return {"tierRestaurant", GameData::Tier().TierAchievementDataInWorldMapLimit()->TierName};
}

Parameter Day()
{
    return {"day", MainGame::Utils().GetTotalDaysPlayGame()};
}

Parameter SinceStart(int64_t startEventTimestamp)
{
    return {"totalSecondsFromStartEvent", SecondsSince(startEventTimestamp)};
}

// Puts the event's ID and elapsed time ahead of the caller's own parameters. The step "earn" sends
// bq_event_welcome_earn with eventID, totalSecondsFromStartEvent, mileStoneLevel and isFree, in
// that order. The list is taken by value, so the insertion changes no list of the caller's.
void SendWelcome(Text step, Text eventID, int64_t startEventTimestamp, TrackingData more = {}, bool isShowDebug = false)
{
    more.insert(more.begin(), {{"eventID", eventID}, SinceStart(startEventTimestamp)});
    SendTracking(fmt::format("bq_event_welcome_{}", step), more, isShowDebug);
}

// Unlike SendWelcome, this adds no elapsed time, because BuyMilestone and Rank report none. The
// steps that need it pass SinceStart as the first of their own parameters, which places it right
// after eventName.
void SendLeaderboard(Text family, Text step, Text eventID, Text eventName, TrackingData more, bool isShowDebug = false)
{
    more.insert(more.begin(), {Parameter("eventID", eventID), Parameter("eventName", eventName)});
    SendTracking(fmt::format("bq_event_{}_{}", family, step), more, isShowDebug);
}

} // namespace

// The flag goes straight to the service; the functions below do not consult it.
void SetAnalyticsConsent(bool hasConsent)
{
    platform::Current().services->analytics.SetConsent(hasConsent);
}

void TrackingRestaurantLvUp()
{
    SendTracking("bq_restaurant_up_tier", {User(), RestaurantTier(), Day()});
}

// Meant for a finished quest, since the status is fixed. The one name passed in fills both questID
// and questName.
void TrackingQuestProgression(int32_t index, Text questName)
{
    SendTracking("bq_quest_progression",
        {User(), {"index", index}, {"questID", questName}, {"questName", questName}, RestaurantTier(),
            {"questStatus", "COMPLETED"}, Day(), {"totalSeconds", MainGame::Utils().GetTotalSecondsPlayGame()}});
}

void TrackingQuestDaily(Text questName, Text questStatus)
{
    SendTracking(
        "bq_quest_daily", {User(), {"questName", questName}, RestaurantTier(), {"questStatus", questStatus}, Day()});
}

void TrackingTutorial(Text tutorialStep)
{
    SendTracking("bq_tutorial_step", {User(), {"stepInfo", tutorialStep}});
}

// The quest type travels as its enum name, so renaming a member of VISITOR_TYPE changes the
// reported data.
void TrackingChainQuest(VISITOR_TYPE questType, Text questID, int32_t step, bool isDone)
{
    SendTracking("bq_chain_quest",
        {User(), {"questType", ToString(questType)}, {"questID", questID}, {"step", step}, {"isDone", isDone}});
}

// Both durations run up to the moment of the call. With the last change at 1000 and this one at
// 4600, totalSecondsPlayLastMap is 3600; had the timestamp been moved on first, it would be 0. The
// diary must already hold the new map, and the balances are those at the time of the call.
void TrackingWorldMapChangeMap()
{
    const MainGameChangeMapDiary& diary = MainGame::ChangeMapDiary();
    const SingleParams& params = UserData::SingleParams();
    auto& resources = MainGame::UserResourceManager();
    SendTracking("bq_worldmap_change_map",
        {User(), {"mapID", diary.GetMapIDFromMapData()}, {"newMapName", diary.GetMapKeyFromMapData()},
            {"totalSecondsPlayingGame", SecondsSince(params.FirstTimePlayGameTimestamp)},
            {"totalSecondsPlayLastMap", SecondsSince(params.LastTimeChangeMapTimestamp)},
            {"currentDiamond", resources.GetResourceConsumableValue(RESOURCE_CONSUMABLES::Diamond)},
            {"currentCash", resources.GetResourceConsumableValue(RESOURCE_CONSUMABLES::Cash)}});
}

void TrackingWatchAds(bool result, Text adsPlacement)
{
    SendTracking("bq_watch_ads", {User(), {"result", result}, {"adsPlacement", adsPlacement}, RestaurantTier()});
}

void TrackingBoostCampaignEngage()
{
    SendTracking("bq_boost_campaign_engage", {RestaurantTier()});
}

void TrackingBoostCampaignUsing(Text boostName, Text useBy)
{
    SendTracking("bq_boost_campaign_using", {User(), {"boostName", boostName}, {"useBy", useBy}});
}

void TrackingEventBeginnerEarn(Text eventID, int64_t startEventTimestamp, int32_t mileStoneLevel, bool isFree)
{
    SendWelcome("earn", eventID, startEventTimestamp, {{"mileStoneLevel", mileStoneLevel}, {"isFree", isFree}});
}

// Failures pass true for isShowDebug, so their parameters stand out in the log as warnings, the
// message among them.
void TrackingEventBeginnerPurchaseFail(Text eventID, int64_t startEventTimestamp, Text message)
{
    SendWelcome("purchase_fail", eventID, startEventTimestamp, {Parameter("message", message)}, true);
}

void TrackingEventBeginnerEngage(Text eventID, int64_t startEventTimestamp)
{
    SendWelcome("engage", eventID, startEventTimestamp);
}

void TrackingEventBeginnerClickPurchase(Text eventID, int64_t startEventTimestamp)
{
    SendWelcome("click_purchase", eventID, startEventTimestamp);
}

void TrackingEventBeginnerClickPurchaseInInfo(Text eventID, int64_t startEventTimestamp)
{
    SendWelcome("click_purchase_in_info", eventID, startEventTimestamp);
}

void TrackingEventBeginnerPurchaseSuccess(Text eventID, int64_t startEventTimestamp)
{
    SendWelcome("purchase_success", eventID, startEventTimestamp);
}

// The object it is called on selects the event: TrackingEventLDBFake sends
// bq_event_ldbfake_engage. The other steps work alike, except Earn.
void LeaderboardTracking::Engage(Text eventID, Text eventName, int64_t startEventTimestamp) const
{
    SendLeaderboard(Family, "engage", eventID, eventName, {SinceStart(startEventTimestamp)});
}

void LeaderboardTracking::ClickPurchase(Text eventID, Text eventName, int64_t startEventTimestamp) const
{
    SendLeaderboard(Family, "click_purchase", eventID, eventName, {SinceStart(startEventTimestamp)});
}

void LeaderboardTracking::ClickPurchaseInInfo(Text eventID, Text eventName, int64_t startEventTimestamp) const
{
    SendLeaderboard(Family, "click_purchase_in_info", eventID, eventName, {SinceStart(startEventTimestamp)});
}

void LeaderboardTracking::PurchaseSuccess(Text eventID, Text eventName, int64_t startEventTimestamp) const
{
    SendLeaderboard(Family, "purchase_success", eventID, eventName, {SinceStart(startEventTimestamp)});
}

void LeaderboardTracking::ResetMilestone(Text eventID, Text eventName, int64_t startEventTimestamp) const
{
    SendLeaderboard(Family, "reset_milestone", eventID, eventName, {SinceStart(startEventTimestamp)});
}

// The message follows the elapsed time, and the parameters are logged as warnings too.
void LeaderboardTracking::PurchaseFail(Text eventID, Text eventName, int64_t startEventTimestamp, Text message) const
{
    SendLeaderboard(
        Family, "purchase_fail", eventID, eventName, {SinceStart(startEventTimestamp), {"message", message}}, true);
}

// Bypasses SendLeaderboard because the name cannot always be built from Family: "ldbbeginner"
// would give bq_event_ldbbeginner_earn, while EarnEvent holds bq_event_ldbbeginnere_earn. The
// shared parameters are therefore repeated here, and a change to those in SendLeaderboard has to
// be made here as well.
void LeaderboardTracking::Earn(
    Text eventID, Text eventName, int64_t startEventTimestamp, int32_t mileStoneLevel, bool isFree) const
{
    SendTracking(EarnEvent,
        {{"eventID", eventID}, {"eventName", eventName}, SinceStart(startEventTimestamp),
            {"mileStoneLevel", mileStoneLevel}, {"isFree", isFree}});
}

void LeaderboardTracking::BuyMilestone(Text eventID, Text eventName, int32_t mileStoneLevel, int32_t diamond) const
{
    SendLeaderboard(
        Family, "buy_milestone", eventID, eventName, {{"mileStoneLevel", mileStoneLevel}, {"diamond", diamond}});
}

// Takes a 64-bit score, while the rank is widened from 32 bits; both are sent as numbers.
void LeaderboardTracking::Rank(Text eventID, Text eventName, int64_t score, int32_t rank) const
{
    SendLeaderboard(Family, "rank", eventID, eventName, {{"score", score}, {"rank", rank}});
}

} // namespace ct::AnalyticsLogTracking
