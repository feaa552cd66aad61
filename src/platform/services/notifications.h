#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace ct::platform {

struct Platform;

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    bool isImportant = true;
};

struct Notification {
    std::string channel;
    std::string group;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    int64_t fireAt = 0; ///< UTC, by the machine's clock.
};

enum class NotificationStatus { Unavailable, Unknown, Scheduled, Delivered };

/// Reminders that the system shows while the game is away.
class Notifications {
public:
    virtual ~Notifications() = default;

    virtual bool HasPermission() const = 0;
    virtual void RequestPermission() = 0;
    virtual void RegisterChannel(NotificationChannel channel) = 0;

    /// Gives the new notification's id.
    virtual int Send(const Notification& notification) = 0;
    /// Schedules under that id, in place of whatever had it.
    virtual void Update(int id, const Notification& notification) = 0;
    virtual NotificationStatus Status(int id) const = 0;
    /// Both cover the scheduled and the displayed.
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
};

/// Keeps its schedule in the preferences and shows nothing.
class NotificationsStandIn final : public Notifications {
public:
    bool isPermitted = false;
    std::vector<NotificationChannel> channels;

    explicit NotificationsStandIn(Platform& platform)
        : platform(platform)
    {
    }

    bool HasPermission() const override { return isPermitted; }
    void RequestPermission() override { isPermitted = true; }
    void RegisterChannel(NotificationChannel channel) override { channels.push_back(std::move(channel)); }
    int Send(const Notification& notification) override;
    void Update(int id, const Notification& notification) override;
    NotificationStatus Status(int id) const override;
    void Cancel(int id) override;
    void CancelAll() override { Store({}); }

    /// By id, which is the order of sending.
    std::map<int, Notification> Schedule() const;

private:
    void Store(const std::map<int, Notification>& schedule);

    Platform& platform;
};

} // namespace ct::platform
