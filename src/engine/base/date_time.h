#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ct {

enum class DateTimeKind { Unspecified, Utc, Local };

/// A date and a time of day in the years 1 to 9999, to 100 nanoseconds; arithmetic stops at those ends. A local one
/// knows its offset from UTC, so differences and comparisons are between moments, also across daylight saving.
/// An unspecified one counts as local where a moment is needed.
class DateTime {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;

    /// 0001-01-01T00:00:00, unspecified.
    DateTime() = default;

    /// Empty for a date or time that does not exist.
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
        DateTimeKind kind = DateTimeKind::Local);
    static DateTime FromUnixSeconds(int64_t seconds, DateTimeKind kind = DateTimeKind::Local);

    /// The machine's date, which the player can set to anything. Rules ask the game's own clock instead.
    static DateTime Now() { return UtcNow().ToLocal(); }
    static DateTime UtcNow();

    /// "2024-03-05T14:07:09.123+07:00". A text with an offset or a Z gives that moment in local time.
    static std::optional<DateTime> ParseIso(std::string_view text);
    /// Exactly "Tue, 05 Mar 2024 07:07:09 GMT", as in a web server's reply, with the right weekday. Gives UTC.
    static std::optional<DateTime> ParseHttp(std::string_view text);

    std::string ToIso() const;
    /// Fills in yyyy, yy, MM, dd, HH, hh (01 to 12), mm and ss, and copies the rest.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    DateTimeKind Kind() const { return kind; }
    /// What the calendar and the wall clock show, counted from the year 1.
    int64_t Ticks() const { return ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return SecondOfDay() / 3600; }
    int Minute() const { return SecondOfDay() / 60 % 60; }
    int Second() const { return SecondOfDay() % 60; }
    int SecondOfDay() const;
    /// 0 is Sunday.
    int DayOfWeek() const;

    /// Rounded down.
    int64_t ToUnixSeconds() const;
    DateTime ToLocal() const { return AtMoment(UtcTicks(), DateTimeKind::Local); }
    DateTime ToUtc() const { return AtMoment(UtcTicks(), DateTimeKind::Utc); }

    /// That much later, whatever the wall clock does meanwhile.
    DateTime AddSeconds(double seconds) const;
    /// The same time of day on another date.
    DateTime AddDays(int64_t days) const;
    /// When the wall clock shows that many seconds after this day's midnight: 25200 is 07:00 on any day.
    DateTime AtSecondOfDay(int64_t seconds) const;
    DateTime Date() const { return AtSecondOfDay(0); }

    double SecondsSince(const DateTime& earlier) const;
    bool operator==(const DateTime& other) const { return UtcTicks() == other.UtcTicks(); }
    std::strong_ordering operator<=>(const DateTime& other) const { return UtcTicks() <=> other.UtcTicks(); }

private:
    DateTime(int64_t ticks, DateTimeKind kind, int offsetMinutes);
    static DateTime AtMoment(int64_t utcTicks, DateTimeKind kind);
    static DateTime OnWallClock(int64_t ticks, DateTimeKind kind);
    int64_t UtcTicks() const;

    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
    int offsetMinutes = 0;
};

} // namespace ct
