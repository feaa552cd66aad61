/*
 * Fetches a date over HTTP and keeps it running with Time::Real(). OnUpdate starts a pass when the
 * device is online, and Detect asks one URL after another until a reply has a readable date.
 * Success ends the search for good; a pass without a date returns to Detect and waits before the
 * next.
 */
#include "core/clock/realtime_controller.h"

#include "engine/base/numbers.h"
#include "engine/scene/time.h"
#include "engine/templates/component_type.h"
#include "platform/platform.h"

namespace ct {

REGISTER_COMPONENT(RealtimeController, Component)

namespace {

constexpr double kSecondsBetweenPasses = 30;
constexpr double kSecondsToAnswer = 30;

} // namespace

void RealtimeController::OnCreated()
{
    URLs = platform::Current().settings.GetList("clock.urls");
}

void RealtimeController::OnUpdate()
{
    if (MyStateRef != MyState::Detect || URLs.empty() || Time::Real() < nextPassAt)
        return;
    nextPassAt = Time::Real() + 1; // asking the system about its network is too dear for every frame
    if (platform::Current().system->IsOnline())
        StartRoutine(Detect());
}

Routine RealtimeController::Detect()
{
    // Keeps OnUpdate from starting a second pass while this one waits for replies.
    MyStateRef = MyState::Detecting;
    // Loops over a copy, since URLs is public and could change while the routine is suspended.
    for (const std::string& url : std::vector(URLs)) {
        const auto call = platform::Current().http->Send({.url = url});
        const double deadline = Time::Real() + kSecondsToAnswer;
        while (!call->reply && Time::Real() < deadline)
            co_await NextFrame();

        // A reply that waited out a suspension carries a date long past.
        if (Time::Real() >= deadline || !call->reply || !call->reply->IsSuccess())
            continue;
        if (const std::optional<DateTime> date = DateTime::ParseHttp(call->reply->headers.Get("date"))) {
            DateTimeDetected = *date;
            SetRealTimeTicks(date->ToUnixSeconds() * DateTime::kTicksPerSecond);
            MyStateRef = MyState::Detected;
            co_return;
        }
    }
    nextPassAt = Time::Real() + kSecondsBetweenPasses;
    MyStateRef = MyState::Detect;
}

int64_t RealtimeController::RealTimeTicks() const
{
    // Before a date is found the ticks stand still. Afterwards, ticks set at Time::Real() 100 and
    // read at 160 have grown by 60 seconds' worth.
    const double elapsed = IsVerified() ? Time::Real() - ticksSetAt : 0;
    return SaturatingAdd(realTimeTicks, Saturate<int64_t>(elapsed * DateTime::kTicksPerSecond));
}

void RealtimeController::SetRealTimeTicks(int64_t ticks)
{
    realTimeTicks = ticks;
    ticksSetAt = Time::Real();
}

DateTime RealtimeController::RealTimeLocalDateTime() const
{
    return DateTime::FromUnixSeconds(RealTimeTicks() / DateTime::kTicksPerSecond);
}

} // namespace ct
