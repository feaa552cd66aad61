/*
 * Tests reading, writing and calculating with dates in a zone that has daylight saving time. The
 * simulated clock supplies both the zone and the current moment, so the results do not depend on
 * the computer running them.
 */
#include "engine/base/date_time.h"
#include "platform/platform.h"

#include <gtest/gtest.h>

namespace ct {
namespace {

struct DateTimeInParis : testing::Test {
    DateTimeInParis() { machine->simulatedClock->SetTimeZone("Europe/Paris"); }

    // Members are built before the constructor's body runs, so the clock is there when the zone is
    // set.
    std::unique_ptr<platform::Platform> machine = platform::Platform::Simulate();
};

TEST_F(DateTimeInParis, ReadsAndWritesItsKindAndOffset)
{
    // A time without an offset stays without one, and the others are turned into Paris time: 14:07
    // at +07:00 is 07:07 UTC, hence 08:07 at +01:00. Digits past the seventh decimal are dropped.
    // On 27 October 2024 half past two came twice, and only the offset tells which is meant.
    const std::pair<const char*, const char*> cases[] = {
        {"0001-01-01T00:00:00", "0001-01-01T00:00:00"},
        {"9999-12-31T23:59:59.9999999", "9999-12-31T23:59:59.9999999"},
        {"2024-03-05T14:07:09.1234567+07:00", "2024-03-05T08:07:09.1234567+01:00"},
        {"2024-07-01T00:00:00.500000009Z", "2024-07-01T02:00:00.5+02:00"},
        {"2024-10-27T02:30:00+02:00", "2024-10-27T02:30:00+02:00"},
        {"2024-10-27T02:30:00+01:00", "2024-10-27T02:30:00+01:00"},
    };
    for (const auto& [read, written] : cases)
        EXPECT_EQ(DateTime::ParseIso(read).value().ToIso(), written);
    for (const char* text :
        {"", "2023-02-29T00:00:00", "0000-01-01T00:00:00", "2024-01-01T24:00:00", "2024-01-01T00:00:00+1"})
        EXPECT_FALSE(DateTime::ParseIso(text)) << text;

    // The result stays in GMT, as Paris would show 23:30, and hh counts twelve hours, so 21
    // becomes 09.
    EXPECT_EQ(DateTime::ParseHttp("Wed, 01 May 2024 21:30:05 GMT").value().ToString("yyMMdd_hhmmss"), "240501_093005");
    EXPECT_EQ(DateTime::ParseHttp("thu, 01 JAN 1970 00:00:10 GMT").value().ToUnixSeconds(), 10);
    // 1 May 2024 was a Wednesday, so a wrong weekday is refused just like a wrong month, day or
    // ending.
    for (const char* text : {"Wed, 01 Mai 2024 21:30:05 GMT", "Thu, 01 May 2024 21:30:05 GMT",
             "Wed, 01 May 2024 21:30:05 GMT+2", "Wed, 01 May 2024 21:30:05 GM", "Wed, 31 Apr 2024 21:30:05 GMT"})
        EXPECT_FALSE(DateTime::ParseHttp(text)) << text;
    EXPECT_EQ(DateTime::UtcNow().ToIso(), "2025-03-10T12:00:00Z");
}

TEST_F(DateTimeInParis, SecondsAreRealAndDaysFollowTheWallClock)
{
    // Paris skipped an hour in the night after this noon. Adding 86400 seconds therefore lands on
    // 13:00, while adding a day keeps 12:00 and spans 23 hours.
    const DateTime eve = DateTime::FromParts(2024, 3, 30, 12).value();
    EXPECT_EQ(eve.ToUnixSeconds(), 1'711'796'400);
    EXPECT_EQ(eve.AddSeconds(86400).ToIso(), "2024-03-31T13:00:00+02:00");
    EXPECT_EQ(eve.AddDays(1).SecondsSince(eve), 23 * 3600);
    EXPECT_EQ(eve.AddDays(1).AtSecondOfDay(25200).ToIso(), "2024-03-31T07:00:00+02:00");
    EXPECT_EQ(eve, eve.ToUtc());
}

TEST_F(DateTimeInParis, StopsAtTheEndsOfTheCalendar)
{
    // Results out of range stop at year 1 or 9999, and their text must still be readable.
    for (const DateTime& extreme : {DateTime::FromUnixSeconds(INT64_MIN), DateTime::FromUnixSeconds(INT64_MAX),
             DateTime::Now().AddSeconds(1e300), DateTime::Now().AddDays(INT64_MIN), DateTime().ToLocal()}) {
        EXPECT_TRUE(extreme.Year() == 1 || extreme.Year() == 9999);
        EXPECT_EQ(DateTime::ParseIso(extreme.ToIso()).value().ToIso(), extreme.ToIso());
    }
}

} // namespace
} // namespace ct
