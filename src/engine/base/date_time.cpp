/*
 * Implements a date as ticks since the start of year 1, as its own wall clock shows them, with the
 * offset from UTC kept beside them. New values come about in two ways: AtMoment starts from a UTC
 * moment and looks up the offset, and OnWallClock starts from the time shown. Parsing and
 * arithmetic end in one of these, except that a text without a zone keeps its ticks as written.
 * Comparison across kinds goes through UtcTicks. Results outside the years 1 to 9999 stop at the
 * nearest end, while the parsers and FromParts answer nothing for bad input.
 */
#include "engine/base/date_time.h"

#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "platform/platform.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

namespace ct {

namespace {

constexpr int64_t kSecond = DateTime::kTicksPerSecond;
constexpr int64_t kMinute = 60 * kSecond;
constexpr int64_t kDay = 24 * 60 * kMinute;
// The days from 1 January of year 1 to 1 January 1970, in ticks.
constexpr int64_t kUnixEpoch = 719'162 * kDay;
constexpr int64_t kLastTick = 3'652'059 * kDay - 1;

/// A span in ticks, cut to what can be added to any date without overflow.
int64_t Span(int64_t count, int64_t unit)
{
    // Two values of at most kLastTick still add up to less than an int64_t can hold; the
    // constructor then cuts the sum to a valid date.
    return std::clamp(SaturatingMultiply(count, unit), -kLastTick, kLastTick);
}

int64_t UnixSeconds(int64_t ticks)
{
    // Rounds down, where plain division rounds towards zero: half a second before year 1 gives 0 -
    // 1 = -1, not 0, before the epoch is taken off.
    return ticks / kSecond - (ticks % kSecond < 0) - kUnixEpoch / kSecond;
}

std::chrono::year_month_day Calendar(int64_t ticks)
{
    return std::chrono::sys_days(std::chrono::days(ticks / kDay - kUnixEpoch / kDay));
}

/// Whether the text starts like the pattern, in which 0 stands for any digit and ? for anything.
bool StartsLike(std::string_view text, std::string_view pattern)
{
    // A text shorter than the pattern leaves ranges of unequal length, which do not match, so
    // callers need no length check first.
    return std::ranges::equal(text.substr(0, pattern.size()), pattern,
        [](char c, char wanted) { return wanted == '0' ? c >= '0' && c <= '9' : wanted == '?' || c == wanted; });
}

// Callers have already matched these places as digits with StartsLike, so the 0 does not hide a
// bad number.
int Digits(std::string_view text, size_t start, size_t count)
{
    return ParseNumber<int>(text.substr(start, count)).value_or(0);
}

/// Takes a leading ".123" off the text and answers it in ticks.
int64_t TakeFraction(std::string_view& text)
{
    int64_t fraction = 0;
    // A point without a digit after it stays in the text, and ParseIso then refuses it as a zone.
    if (StartsLike(text, ".0")) {
        text.remove_prefix(1);
        // For ".25" this adds 2 tenths and 5 hundredths of a second. Digits too fine for a tick
        // are still taken off but add nothing, as the unit has reached 0.
        for (int64_t unit = kSecond / 10; StartsLike(text, "0"); unit /= 10, text.remove_prefix(1))
            fraction += (text[0] - '0') * unit;
    }
    return fraction;
}

std::optional<int> ParseOffsetMinutes(std::string_view zone)
{
    if (zone == "Z")
        return 0;
    if (zone.size() != 6 || !(StartsLike(zone, "+00:00") || StartsLike(zone, "-00:00")))
        return std::nullopt;
    // "-05:30" gives (5 * 60 + 30) * -1 = -330.
    return (Digits(zone, 1, 2) * 60 + Digits(zone, 4, 2)) * (zone[0] == '-' ? -1 : 1);
}

} // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind, int offsetMinutes)
    : ticks(std::clamp<int64_t>(ticks, 0, kLastTick))
    , kind(kind)
    , offsetMinutes(offsetMinutes)
{
}

DateTime DateTime::AtMoment(int64_t utcTicks, DateTimeKind kind)
{
    // The offset is asked for this very moment, so it follows changes such as summer time. It is
    // kept in whole minutes: 7200 seconds become 120.
    const int minutes
        = kind == DateTimeKind::Utc ? 0 : platform::Current().clock->UtcOffset(UnixSeconds(utcTicks)) / 60;
    return {utcTicks + minutes * kMinute, kind, minutes};
}

DateTime DateTime::OnWallClock(int64_t ticks, DateTimeKind kind)
{
    if (kind != DateTimeKind::Local)
        return {ticks, kind, 0};
    // The offset of a local time is not known yet, so the time goes in as Unspecified and ToLocal
    // settles it.
    return DateTime(ticks, DateTimeKind::Unspecified, 0).ToLocal();
}

int64_t DateTime::UtcTicks() const
{
    // The stored offset keeps apart the two moments that show the same local time when clocks go
    // back.
    if (kind != DateTimeKind::Unspecified)
        return ticks - offsetMinutes * kMinute;
    const int64_t local = UnixSeconds(ticks);
    // Only the offset, in whole minutes, is taken from the clock's answer, so fractions of a
    // second survive.
    return ticks - (local - platform::Current().clock->ToUtc(local)) / 60 * kMinute;
}

std::optional<DateTime> DateTime::FromParts(
    int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
{
    const auto within = [](int value, int least, int most) { return value >= least && value <= most; };
    // Checked before the calendar types see the numbers, since those hold only small values. A
    // leap second, 60, is refused.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !within(hour, 0, 23)
        || !within(minute, 0, 59) || !within(second, 0, 59))
        return std::nullopt;
    const std::chrono::year_month_day date = std::chrono::year(year) / month / day;
    // Catches days that their month lacks, such as 30 February, which the limit of 31 lets
    // through.
    if (!date.ok())
        return std::nullopt;
    const int64_t days = std::chrono::sys_days(date).time_since_epoch().count();
    return OnWallClock(kUnixEpoch + days * kDay + (hour * 60 + minute) * kMinute + second * kSecond, kind);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds, DateTimeKind kind)
{
    return AtMoment(kUnixEpoch + Span(seconds, kSecond), kind);
}

DateTime DateTime::UtcNow()
{
    // Goes through AddSeconds, which takes a double, so that a fraction in the clock's seconds is
    // kept.
    return FromUnixSeconds(0, DateTimeKind::Utc).AddSeconds(platform::Current().clock->UtcSeconds());
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text)
{
    constexpr std::string_view kPattern = "0000-00-00T00:00:00";
    if (!StartsLike(text, kPattern))
        return std::nullopt;
    std::optional<DateTime> written = FromParts(Digits(text, 0, 4), Digits(text, 5, 2), Digits(text, 8, 2),
        Digits(text, 11, 2), Digits(text, 14, 2), Digits(text, 17, 2), DateTimeKind::Unspecified);
    if (!written)
        return std::nullopt;
    text.remove_prefix(kPattern.size());
    written->ticks += TakeFraction(text);
    if (text.empty())
        return written;
    // The offset is taken off to reach UTC: 12:00 with "+02:00" is 10:00 UTC. The result is shown
    // in the player's own zone, even for a text that ends in "Z".
    if (const std::optional<int> minutes = ParseOffsetMinutes(text))
        return AtMoment(written->ticks - *minutes * kMinute, DateTimeKind::Local);
    return std::nullopt;
}

std::optional<DateTime> DateTime::ParseHttp(std::string_view text)
{
    static constexpr std::array<std::string_view, 12> kMonths{
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    static constexpr std::array<std::string_view, 7> kDays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr std::string_view kPattern = "???, 00 ??? 0000 00:00:00 GMT";
    if (text.size() != kPattern.size() || !StartsLike(text, kPattern))
        return std::nullopt;
    const auto isNamed
        = [](std::string_view name) { return [=](std::string_view other) { return EqualsIgnoreCase(name, other); }; };
    // "May" is found at 4 and gives 5. An unknown name ends at 12 and gives 13, which FromParts
    // refuses.
    const auto month
        = static_cast<int>(std::ranges::find_if(kMonths, isNamed(text.substr(8, 3))) - kMonths.begin()) + 1;
    const std::optional<DateTime> date = FromParts(Digits(text, 12, 4), month, Digits(text, 5, 2), Digits(text, 17, 2),
        Digits(text, 20, 2), Digits(text, 23, 2), DateTimeKind::Utc);
    // A date whose weekday is not the one written is no date.
    if (!date || !EqualsIgnoreCase(kDays.at(static_cast<size_t>(date->DayOfWeek())), text.substr(0, 3)))
        return std::nullopt;
    return date;
}

std::string DateTime::ToIso() const
{
    std::string text = ToString("yyyy-MM-ddTHH:mm:ss");
    if (const int64_t fraction = ticks % kSecond) {
        text += fmt::format(".{:07}", fraction);
        // A quarter of a second is first ".2500000" and then ".25". The fraction is not zero here,
        // so a digit always remains after the point.
        text.erase(text.find_last_not_of('0') + 1);
    }
    const int minutes = std::abs(offsetMinutes);
    // An Unspecified time gets no zone, and ParseIso reads it back as Unspecified.
    if (kind == DateTimeKind::Utc)
        text += 'Z';
    else if (kind == DateTimeKind::Local)
        text += fmt::format("{}{:02}:{:02}", offsetMinutes < 0 ? '-' : '+', minutes / 60, minutes % 60);
    return text;
}

std::string DateTime::ToString(std::string_view pattern) const
{
    // "yyyy" must come before "yy", which would otherwise match it twice. For "hh", hour 0 gives
    // 11 % 12 + 1 = 12 and hour 13 gives 24 % 12 + 1 = 1.
    const std::pair<std::string_view, int> parts[] = {{"yyyy", Year()}, {"yy", Year() % 100}, {"MM", Month()},
        {"dd", Day()}, {"HH", Hour()}, {"hh", (Hour() + 11) % 12 + 1}, {"mm", Minute()}, {"ss", Second()}};
    std::string text(pattern);
    for (const auto& [letters, number] : parts)
        text = ReplaceAll(std::move(text), letters, fmt::format("{:0{}}", number, letters.size()));
    return text;
}

int DateTime::Year() const
{
    return static_cast<int>(Calendar(ticks).year());
}

int DateTime::Month() const
{
    return static_cast<int>(static_cast<unsigned>(Calendar(ticks).month()));
}

int DateTime::Day() const
{
    return static_cast<int>(static_cast<unsigned>(Calendar(ticks).day()));
}

int DateTime::SecondOfDay() const
{
    return static_cast<int>(ticks % kDay / kSecond);
}

int DateTime::DayOfWeek() const
{
    // Sunday is 0, the order that kDays in ParseHttp relies on.
    return static_cast<int>(std::chrono::weekday(Calendar(ticks)).c_encoding());
}

int64_t DateTime::ToUnixSeconds() const
{
    return UnixSeconds(UtcTicks());
}

DateTime DateTime::AddSeconds(double seconds) const
{
    // Whole seconds apart from the fraction: a double cannot hold fifty years to the tick.
    double whole = 0;
    // Both parts keep the sign: -1.25 splits into -1 and -0.25.
    const double fraction = std::modf(seconds, &whole);
    const int64_t span = Span(Saturate<int64_t>(whole), kSecond) + Saturate<int64_t>(std::round(fraction * kSecond));
    // A local time moves by real elapsed time and gets the offset of the new moment; the other
    // kinds simply move their ticks.
    return kind == DateTimeKind::Local ? AtMoment(UtcTicks() + span, kind) : OnWallClock(ticks + span, kind);
}

DateTime DateTime::AddDays(int64_t days) const
{
    // Keeps the time of day, so for a local time a day across a clock change may last 23 or 25
    // hours.
    return OnWallClock(ticks + Span(days, kDay), kind);
}

DateTime DateTime::AtSecondOfDay(int64_t seconds) const
{
    // Counts from midnight of the same date; 86400 gives the next midnight.
    return OnWallClock(ticks - ticks % kDay + Span(seconds, kSecond), kind);
}

double DateTime::SecondsSince(const DateTime& earlier) const
{
    // Both sides go to UTC first, so dates of different kinds can be compared. The result is
    // negative if `earlier` is in fact later.
    return static_cast<double>(UtcTicks() - earlier.UtcTicks()) / kSecond;
}

} // namespace ct
