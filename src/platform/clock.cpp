/*
 * Converts wall-clock time to UTC through a clock's own offsets, and lets a simulated clock reboot
 * and change its time zone, with ICU supplying the zones.
 */
#include "platform/clock.h"

#include <unicode/timezone.h>

#include <map>
#include <memory>
#include <stdexcept>

namespace ct::platform {
namespace {

constexpr int64_t kDaySeconds = 86400;
constexpr double kBootSeconds = 30;

const icu::TimeZone& Zone(const std::string& name)
{
    static std::map<std::string, std::unique_ptr<icu::TimeZone>> zones;
    auto& zone = zones[name];
    if (!zone)
        zone.reset(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(name)));
    return *zone;
}

} // namespace

int64_t Clock::ToUtc(int64_t local) const
{
    // Tries the offsets of a day earlier and a day later. If clocks jump from 02:00 to 03:00 as
    // UTC+1 becomes UTC+2, the skipped 02:30 survives neither round trip, so asBefore, 01:30 UTC,
    // reads as 03:30.
    const int64_t asBefore = local - UtcOffset(local - kDaySeconds);
    const int64_t asAfter = local - UtcOffset(local + kDaySeconds);
    return ToLocal(asBefore) != local && ToLocal(asAfter) == local ? asAfter : asBefore;
}

int SimulatedClock::UtcOffset(int64_t utc) const
{
    if (timeZone.empty())
        return 0;
    int32_t standard = 0;
    int32_t daylight = 0;
    UErrorCode status = U_ZERO_ERROR;
    Zone(timeZone).getOffset(static_cast<double>(utc) * 1000, false, standard, daylight, status);
    return (standard + daylight) / 1000;
}

void SimulatedClock::Reboot(double secondsAway)
{
    // Read before sinceBoot changes, since UtcSeconds is computed from it.
    const double utc = UtcSeconds() + secondsAway;
    sinceBoot = kBootSeconds;
    SetUtc(utc);
    ++boots;
    MarkLaunch();
}

void SimulatedClock::SetTimeZone(std::string name)
{
    if (Zone(name) == icu::TimeZone::getUnknown())
        throw std::invalid_argument("unknown time zone: " + name);
    timeZone = std::move(name);
}

} // namespace ct::platform
