/*
 * Schedules reminders when the game pauses or quits and cancels them when it returns.
 * Pri_NotificationFull works out a delay for the offline income and for two leaderboard events;
 * each goes through Pri_Schedule, which moves night times, and then to the platform service. The
 * offline reminder also keeps a record in the preferences, so a planned moment survives repeated
 * pauses. isAlreadyInit holds back scheduling until setup is done, and isQuit shuts out focus and
 * pause calls after quitting.
 */
#include "progression/notifications/local_notification_controller.h"

#include "config/tier_tables.h"
#include "core/clock/time_controller.h"
#include "core/game_data.h"
#include "core/hub/main_game_game_settings.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_tier.h"
#include "engine/base/date_time.h"
#include "engine/base/strings.h"
#include "engine/templates/component_type.h"
#include "events/leaderboard/event_ldb_beginner_manager.h"
#include "events/leaderboard/event_ldb_fake_manager.h"
#include "framework/text/localization.h"
#include "framework/text/localized_text.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "platform/services/services.h"
#include "shop/ads/ad_mediation_manager.h"
#include "simulation/game_play.h"

#include <charconv>

namespace ct {

REGISTER_COMPONENT(LocalNotificationController, Component)

namespace {

constexpr std::string_view kChannelName = "Corner Table";
constexpr int64_t kNightEndsHour = 6;
constexpr int64_t kSoonSeconds = 300;
constexpr int64_t kSoonMinutes = 5;
constexpr int64_t kFollowUpSeconds = 4 * 3600;

platform::Notifications& Service()
{
    return platform::Current().services->notifications;
}

platform::PreferenceSet& Preferences()
{
    return platform::Current().preferences->Plain();
}

// The whole text has to be a number: "12" gives 12, while "12a" and an empty text give nothing.
std::optional<int64_t> ParseWhole(std::string_view text)
{
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

std::string LeaderboardText(std::string_view key, const EventLDBInstance& event)
{
    return Localize(key, LocalizedText::FirstWordToUpper(event.GetLocalizedEventName()));
}

/// Seconds until the event pays, if the player is in it and it will.
template <class Family>
std::optional<int64_t> SecondsToRewarding()
{
    const auto event = Family::LiveEvent();
    if (!event || !event->IsLive() || !event->IsUserAlreadyJoinEvent() || !event->IsAlreadyCreatedBot())
        return std::nullopt;
    // At 0 seconds or less the moment has come, so there is nothing left to announce.
    const int64_t seconds = event->GetRemainSecondsToRewardingTime();
    return seconds >= 1 ? std::optional(seconds) : std::nullopt;
}

} // namespace

void LocalNotificationController::OnCreated()
{
    if (!BecomeInstance() || isAlreadyInit)
        return;
    Log::Info("[Tarnik-No] Init");
    RequestAuthorization();
    Pri_GenerateNotificationChannel();
    // Set before the clearing below, which does nothing while the flag is false. That call removes
    // reminders left from an earlier run.
    isAlreadyInit = true;
    Pri_ClearAllNotifications();
}

void LocalNotificationController::RequestAuthorization()
{
    // The answer comes some time later, if at all; nothing waits for it.
    if (!Service().HasPermission())
        Service().RequestPermission();
}

void LocalNotificationController::Pri_GenerateNotificationChannel()
{
    // Pri_Schedule sends to this same ChannelId, so the channel is registered during setup, ahead
    // of any reminder.
    Service().RegisterChannel({.id = std::string(ChannelId),
        .name = std::string(kChannelName),
        .description = Localize("NotificationChannelDescription"),
        .isImportant = true});
}

void LocalNotificationController::Pri_ClearAllNotifications()
{
    if (isAlreadyInit)
        Service().CancelAll();
}

void LocalNotificationController::OnApplicationFocus(bool hasFocus)
{
    // A focus event arriving after the quit would otherwise cancel the reminders that
    // Public_ApplicationQuit has just scheduled.
    if (hasFocus && !isQuit && isAlreadyInit)
        Pri_ClearAllNotifications();
}

void LocalNotificationController::OnApplicationPause(bool isPaused)
{
    if (isQuit || !isAlreadyInit)
        return;
    // Runs on pause and on resume alike: a resume stops after cancelling, a pause builds the set
    // anew.
    Pri_ClearAllNotifications();
    if (isPaused)
        Pri_NotificationFull();
}

void LocalNotificationController::Public_ApplicationQuit()
{
    // Set ahead of the setup check, so later focus and pause calls are ignored in either case.
    isQuit = true;
    if (!isAlreadyInit)
        return;
    Pri_ClearAllNotifications();
    Pri_NotificationFull();
}

// Pause and quit cancel before they call this, so when a condition fails here no old reminder is
// left waiting.
void LocalNotificationController::Pri_NotificationFull()
{
    // There is no store purchase to wait for here, so only a video can be in the way.
    if (!isAlreadyInit || !MainGame::GameSettings().IsLocalNotification || !AdMediationManager::Instance
        || AdMediationManager::Instance->IsShowingAds)
        return;
    Pri_ClearAllNotifications();
    Pri_NotificationForOfflineTimeReward();
    Pri_NotificationForEventLDBFake();
    Pri_NotificationForEventLDBBeginner();
}

LocalNotificationController::OfflineNotify LocalNotificationController::ReadOfflineNotify()
{
    // The default "0|0" reads as a reset record, so a first run and a collected income start the
    // same way.
    const std::string stored = Preferences().GetString(OfflineTimeNotifyKey, "0|0");
    const std::vector<std::string> parts = Split(stored, '|');
    const auto flag = parts.size() == 2 ? ParseWhole(parts[0]) : std::nullopt;
    const auto time = parts.size() == 2 ? ParseWhole(parts[1]) : std::nullopt;
    // A damaged record is logged and treated as reset, which costs at most the planned moment.
    if (!flag || !time) {
        Log::Error("[LocalNotification] Unreadable {}: {}", OfflineTimeNotifyKey, stored);
        return {};
    }
    return {*flag, *time};
}

void LocalNotificationController::WriteOfflineNotify(OfflineNotify record)
{
    Preferences().SetString(OfflineTimeNotifyKey, Format("{0}|{1}", record.flag, record.time));
    // Flushed at once, because this is mostly reached while pausing or quitting, when the process
    // may end without another chance to save.
    platform::Current().preferences->Flush();
}

void LocalNotificationController::ResetOfflineTimeNotify()
{
    WriteOfflineNotify({});
}

// Needs a running restaurant, since the income is read from the current scene. The record
// alternates between the moment of the cap and the follow-up, and moves on once its time has
// passed.
void LocalNotificationController::Pri_NotificationForOfflineTimeReward()
{
    if (!GamePlay::Instance || !GamePlay::Instance->IsAlready())
        return;
    OfflineNotify record = ReadOfflineNotify();
    const int64_t now = TimeController::GetTimestampFromRealTime();
    int64_t delay = 0;
    // The planned moment is still ahead, so it stands: planned for 5000 and now 4000 gives a delay
    // of 1000, and the record is not rewritten.
    if (record.time > now) {
        delay = record.time - now;
    } else {
        // Without a tier row the cap is 0, so no minutes are left and the short delay below
        // applies.
        const auto* tier = GameData::Tier().TierAchievementDataInWorldMapLimit();
        const int64_t cap = tier ? tier->OfflineIncomeTime : 0;
        const int64_t minutesLeft
            = cap - MainGame::UserResourceManager().GetUserResourceByCurrentScene().OfflineTime.OfflineMins.Get();
        // Starts a cycle after a reset or a past follow-up. A cap of 120 minutes with 30 gathered
        // leaves 90, so 5400 seconds; with 3 minutes left, or a cap already passed, it is 300
        // seconds.
        if (record.flag != 0 || record.time <= 0) {
            delay = minutesLeft < kSoonMinutes ? kSoonSeconds : minutesLeft * 60;
            record = {0, now + delay};
        } else {
            // The cap reminder's time has passed without a reset, so the next one comes 14400
            // seconds from now, with flag 1.
            delay = kFollowUpSeconds;
            record = {1, now + delay};
        }
        // The record keeps the time before any night shift; Pri_Schedule moves the notification
        // alone.
        WriteOfflineNotify(record);
    }
    RegisterNotificationForOfflineTimeReward(static_cast<double>(delay));
}

void LocalNotificationController::Pri_NotificationForEventLDBFake()
{
    // A value means that LiveEvent has just given an event, which the dereference below relies on.
    if (const auto seconds = SecondsToRewarding<EventLDBFakeManager>()) {
        const auto& event = *EventLDBFakeManager::LiveEvent();
        RegisterNotificationForEventLDBFake(static_cast<double>(*seconds),
            LeaderboardText("Notification_EventLDB_Title", event), LeaderboardText("Notification_EventLDB_Des", event));
    }
}

void LocalNotificationController::Pri_NotificationForEventLDBBeginner()
{
    // Uses the same texts as the other leaderboard, but its own group name further on.
    if (const auto seconds = SecondsToRewarding<EventLDBBeginnerManager>()) {
        const auto& event = *EventLDBBeginnerManager::LiveEvent();
        RegisterNotificationForEventLDBBeginner(static_cast<double>(*seconds),
            LeaderboardText("Notification_EventLDB_Title", event), LeaderboardText("Notification_EventLDB_Des", event));
    }
}

void LocalNotificationController::RegisterNotificationForOfflineTimeReward(double delaySeconds)
{
    Pri_Schedule("OFFLINE_TIME_REWARD", delaySeconds, Localize("NOTIFICATION_CASH_OFFLINE_TITLE"),
        Localize("NOTIFICATION_CASH_OFFLINE_DES"));
}

void LocalNotificationController::RegisterNotificationForEventLDBFake(
    double delaySeconds, const std::string& title, const std::string& text)
{
    Pri_Schedule("EVENT_LDB_FAKE", delaySeconds, title, text);
}

void LocalNotificationController::RegisterNotificationForEventLDBBeginner(
    double delaySeconds, const std::string& title, const std::string& text)
{
    Pri_Schedule("EVENT_LDB_BEGINNER", delaySeconds, title, text);
}

double LocalNotificationController::Pri_ConvertTime(double delaySeconds)
{
    const DateTime now = DateTime::Now();
    const DateTime fireAt = now.AddSeconds(delaySeconds);
    // Hour is the whole hour, so 06:59 still counts as night and 07:00 does not.
    if (fireAt.Hour() > kNightEndsHour)
        return delaySeconds;
    // By the calendar: on the morning after a change of the clocks, 06:00 is not midnight plus six hours.
    const DateTime morning = fireAt.AtSecondOfDay(kNightEndsHour * 3600);
    // At 22:00, a delay of 5 hours lands on 03:00 and becomes 8 hours, or 28800 seconds. At 06:10,
    // a delay of 20 minutes lands on 06:30; 06:00 is already past, so the 1200 seconds stay.
    return morning > now ? morning.SecondsSince(now) : delaySeconds;
}

void LocalNotificationController::Pri_Schedule(
    std::string group, double delaySeconds, std::string title, std::string text)
{
    // The night rule is worked out on the local clock but returns a delay, which is then added to
    // UTC seconds, so the time zone does not enter the fire time. Fractions of a second are cut
    // off.
    const double delay = Pri_ConvertTime(delaySeconds);
    Pri_SendNotification({.channel = std::string(ChannelId),
        .group = std::move(group),
        .title = std::move(title),
        .text = std::move(text),
        .smallIcon = "notification_icon",
        .largeIcon = "notification_large_icon",
        .fireAt = DateTime::UtcNow().ToUnixSeconds() + static_cast<int64_t>(delay)});
}

void LocalNotificationController::Pri_SendNotification(const platform::Notification& notification)
{
    int id = Service().Send(notification);
    // The status is asked for straight after sending, and decides whether the notification is
    // refreshed under its id, withdrawn, sent again or left.
    switch (Service().Status(id)) {
    case platform::NotificationStatus::Scheduled: Service().Update(id, notification); break;
    case platform::NotificationStatus::Delivered: Service().Cancel(id); break;
    // The first id is cancelled before the second send, so that two copies are not left, and the
    // log below gives the new id.
    case platform::NotificationStatus::Unknown:
        Service().Cancel(id);
        id = Service().Send(notification);
        break;
    case platform::NotificationStatus::Unavailable: break;
    }
    Log::Info("[Tarnik-No] Pri_SendNotification identifier = {}", id);
}

} // namespace ct
