#pragma once

#include "engine/scene/component.h"

namespace ct {

namespace platform {
struct Notification;
}

/// Reminders shown while the game is away: the offline income is full, or a leaderboard is about to pay. They are
/// scheduled when the game pauses or quits and cancelled when it comes back.
class LocalNotificationController : public Component, public SingleInstance<LocalNotificationController> {
public:
    static constexpr std::string_view ChannelId = "game_channel0";
    /// Preference "{flag}|{fire time}": flag 0 is the moment the offline income is full, flag 1 the 4-hour follow-up.
    static constexpr std::string_view OfflineTimeNotifyKey = "offline_time_notify";

    void Public_ApplicationQuit();
    /// The offline income was collected: the next pause starts again from its cap.
    void ResetOfflineTimeNotify();

    void RegisterNotificationForOfflineTimeReward(double delaySeconds);
    void RegisterNotificationForEventLDBFake(double delaySeconds, const std::string& title, const std::string& text);
    void RegisterNotificationForEventLDBBeginner(
        double delaySeconds, const std::string& title, const std::string& text);

    /// Nothing rings at night: a moment before 07:00 on the wall clock is moved to 06:00 that morning, unless that
    /// has passed already. Gives the delay from the machine's local now.
    static double Pri_ConvertTime(double delaySeconds);

private:
    struct OfflineNotify {
        int64_t flag = 0;
        int64_t time = 0;
    };

    void OnCreated() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool isPaused) override;

    void RequestAuthorization();
    void Pri_GenerateNotificationChannel();
    void Pri_ClearAllNotifications();
    void Pri_NotificationFull();
    void Pri_NotificationForOfflineTimeReward();
    void Pri_NotificationForEventLDBFake();
    void Pri_NotificationForEventLDBBeginner();
    void Pri_Schedule(std::string group, double delaySeconds, std::string title, std::string text);
    void Pri_SendNotification(const platform::Notification& notification);

    static OfflineNotify ReadOfflineNotify();
    static void WriteOfflineNotify(OfflineNotify record);

    bool isAlreadyInit = false;
    bool isQuit = false;
};

} // namespace ct
