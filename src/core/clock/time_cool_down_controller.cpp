/*
 * Runs named one-shot timers against the game's clock. AddTimeCoolDown turns a duration into a due
 * timestamp, and OnUpdate has CheckFullData look for due timers about once a second. A timer
 * leaves the dictionary before its callback runs.
 */
#include "core/clock/time_cool_down_controller.h"

#include "core/clock/time_controller.h"
#include "engine/base/numbers.h"
#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "platform/log.h"

namespace ct {

REGISTER_COMPONENT(TimeCoolDownController, Component)

static constexpr float kCheckInterval = 1;

void TimeCoolDownController::OnCreated()
{
    BecomeInstance();
}

void TimeCoolDownController::OnUpdate()
{
    timer += Time::Delta();
    if (timer >= kCheckInterval) {
        CheckFullData();
        // Subtracting keeps the remainder, so a check at 1.2 seconds leaves 0.2 toward the next.
        timer -= kCheckInterval;
    }
}

void TimeCoolDownController::AddTimeCoolDown(std::string_view name, int64_t totalSeconds, CallBackFunction callback)
{
    // Saturates, so that a huge duration can't wrap round to a time already past.
    const int64_t due = SaturatingAdd(TimeController::GetTimestampFromRealTime(), totalSeconds);
    if (!dict.TryAdd(name, std::make_shared<TimeCoolDownData>(totalSeconds, std::move(callback), due)))
        Log::Warning("Already added {}", name);
}

void TimeCoolDownController::RemoveTimeCoolDown(std::string_view name)
{
    dict.Remove(name);
}

std::shared_ptr<const TimeCoolDownController::TimeCoolDownData> TimeCoolDownController::GetTimeCoolDown(
    std::string_view name) const
{
    return dict.Get(name);
}

bool TimeCoolDownController::CheckOneData(const TimeCoolDownData& data, int64_t timestamp)
{
    return data.TimestampToTriggerCallback > 0 && data.TimestampToTriggerCallback <= timestamp;
}

void TimeCoolDownController::CheckFullData()
{
    const int64_t now = TimeController::GetTimestampFromRealTime();
    // Callbacks add and remove timers. What they add waits for the next check.
    const auto running = dict;
    for (const auto& [name, data] : running) {
        // An earlier callback in this pass may have removed this timer or put another under its
        // name. Comparing the pointers skips it in both cases.
        if (dict.Get(name) != data || !CheckOneData(*data, now))
            continue;
        // Removed first, so that the callback can add a timer of the same name.
        dict.Remove(name);
        // Zero marks the timer as spent for whoever still holds it, as CheckOneData accepts only
        // positive timestamps.
        data->TimestampToTriggerCallback = 0;
        if (data->CallbackFunc)
            Guarded(this, data->CallbackFunc);
    }
}

} // namespace ct
