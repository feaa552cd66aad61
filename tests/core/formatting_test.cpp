/*
 * Feeds fixed values to the hub's text helpers and compares the exact strings or parsed records,
 * with edge cases beside the plain ones, such as negative times, rounding at the border of a unit
 * and malformed input.
 */
#include "core/hub/main_game_event_ldb.h"
#include "framework/sheets/table_loader.h"
#include "support/hub_test.h"

namespace ct {
namespace {

using Formatting = HubTest;

TEST_F(Formatting, Durations)
{
    using enum TimeFormat;
    // Zero parts do not use up the limit on parts: 86405 is a day and 5 seconds, so two parts give
    // "1d 5s". In the full format 0 has no part to show and gives an empty text.
    const std::tuple<int64_t, TimeFormat, const char*> cases[] = {{59, Default, "00:59"}, {3600, Default, "01:00:00"},
        {90061, Default, "1D 01:01"}, {86430, Default, "1D 00:30"}, {-5, Default, "00:00"},
        {3725, Format_max2_dhmmss, "1h 02m"}, {3725, Format_max2_dhms, "1h 2m"}, {86405, Format_max2_dhms, "1d 5s"},
        {90061, Format_max3_dhmmss, "1d 1h 01m"}, {90061, Format_full_dhms, "1d 1h 1m 1s"}, {0, Format_full_dhms, ""}};
    for (const auto& [seconds, format, expected] : cases)
        EXPECT_EQ(Utils().GetFormatClockFromSeconds(seconds, format), expected);
}

TEST_F(Formatting, Numbers)
{
    // The unit is chosen before rounding, so 999'999 becomes 999.999 thousand and then "1000K",
    // not "1M". A negative number is not shortened.
    const std::pair<double, const char*> shortened[] = {{99'999, "99999"}, {100'000, "100K"}, {123'450, "123.5K"},
        {999'999, "1000K"}, {1'000'000, "1M"}, {1'234'567'890, "1.2B"}, {2e15, "2AA"}, {-250'000, "-250000"}};
    for (const auto& [number, expected] : shortened)
        EXPECT_EQ(Utils().StringShortenNumber(number), expected);

    EXPECT_EQ(Utils().StringFormatManual(1'500'000, 1), "1500K");
    // 12.25 is exact in binary, so this is a true tie and must go up; rounding half to even would
    // give 12.2.
    EXPECT_EQ(Utils().StringFormatManual(12.25f, 0), "12.3");
    EXPECT_EQ(Utils().StringFormatManual(3, 2), "3");
    EXPECT_EQ(Utils().ConvertToRoman(1994), "MCMXCIV");
    EXPECT_EQ(Utils().ConvertToRoman(4000), "");
    // 1 * 1'000'000 + 12 * 1'000 + 3 = 1'012'003.
    EXPECT_EQ(Utils().ConvertStringVersionToInt("1.12.3"), 1012003);
    for (const char* malformed : {"", "1.2", "1.2.x", "1.2.3.4"})
        EXPECT_EQ(Utils().ConvertStringVersionToInt(malformed), 0) << malformed;
}

TEST_F(Formatting, BadWordsHideBehindNeitherCaseNorSpaces)
{
    Tables::Parse("BadWordConfig\nId\nstring\nsoggy\n")->OverrideData();
    // The word is split by a space, a wide U+3000 and a tab, and its case is mixed.
    EXPECT_TRUE(Utils().CheckBadWord("My S o\u3000G\tgY crust"));
    EXPECT_FALSE(Utils().CheckBadWord("My crisp crust"));
}

TEST_F(Formatting, ResourceListsAndLeaderboardsAreReadForgivingly)
{
    const std::vector<GeneralResourceData> list{{RESOURCE_CONSUMABLES::Cash, 5}, {RESOURCE_GROUP::Menu, "Pizza_01", 1}};
    EXPECT_EQ(Utils().ConvertResourceStringToResourceList(Utils().ConvertResourceListToResourceString(list)), list);
    EXPECT_TRUE(Utils().ConvertResourceStringToResourceList("{oops").empty());

    const LDBDataFull board
        = MainGame::EventLDB().ParseMemberItemLDB(R"({"ldb":[{"memberName":"Ivy","score":5000000000}]})");
    EXPECT_FALSE(board.Me);
    ASSERT_EQ(board.LDBList.size(), 1u);
    EXPECT_EQ(board.LDBList[0].MemberName, "Ivy");
    // This score does not fit into 32 bits, so it must not pass through a narrower integer on the
    // way.
    EXPECT_EQ(board.LDBList[0].Score, 5'000'000'000);
}

} // namespace
} // namespace ct
