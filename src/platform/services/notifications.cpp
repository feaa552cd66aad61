/*
 * Keeps a schedule of notifications as JSON text under one preferences key. No copy is held in
 * memory: each method reads the whole map through Schedule, and those that change it write it back
 * through Store, which also flushes. Delivery is not recorded but worked out from the clock when
 * the status is asked for.
 */
#include "platform/services/notifications.h"

#include "platform/platform.h"

#include <nlohmann/json.hpp>

namespace ct::platform {
namespace {

constexpr std::string_view kScheduleKey = "notification_schedule";

} // namespace

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Notification, channel, group, title, text, smallIcon, largeIcon, fireAt)

int NotificationsStandIn::Send(const Notification& notification)
{
    const auto schedule = Schedule();
    // One above the highest id in the schedule, so ids 1 and 4 give 5. Cancelling the highest id
    // frees it for the next Send.
    const int id = schedule.empty() ? 1 : schedule.rbegin()->first + 1;
    Update(id, notification);
    return id;
}

void NotificationsStandIn::Update(int id, const Notification& notification)
{
    auto schedule = Schedule();
    schedule[id] = notification;
    Store(schedule);
}

NotificationStatus NotificationsStandIn::Status(int id) const
{
    const auto schedule = Schedule();
    const auto found = schedule.find(id);
    if (found == schedule.end())
        return NotificationStatus::Unknown;
    const bool isDue = static_cast<double>(found->second.fireAt) <= platform.clock->UtcSeconds();
    return isDue ? NotificationStatus::Delivered : NotificationStatus::Scheduled;
}

void NotificationsStandIn::Cancel(int id)
{
    auto schedule = Schedule();
    schedule.erase(id);
    Store(schedule);
}

std::map<int, Notification> NotificationsStandIn::Schedule() const
{
    try {
        // A map with int keys is written as an array of [id, notification] pairs, hence the empty
        // array as default. Text that does not parse or lacks a field gives an empty schedule.
        return nlohmann::json::parse(platform.preferences->Plain().GetString(kScheduleKey, "[]"));
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

void NotificationsStandIn::Store(const std::map<int, Notification>& schedule)
{
    // Without the replace handler, dump throws on text that is not valid UTF-8.
    platform.preferences->Plain().SetString(
        kScheduleKey, nlohmann::json(schedule).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    platform.preferences->Flush();
}

} // namespace ct::platform
