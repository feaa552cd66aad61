/*
 * Checks how a tab-separated sheet becomes typed rows. A query is built from the head lines of
 * kSheet, the data lines then fill Jar records through their FIELDS lists, and a cell that does
 * not convert leaves its field at the default. The same lines are read by two routes, which differ
 * in the lines they accept and in how they treat quotes.
 */
#include "framework/sheets/csv_query.h"

#include <gtest/gtest.h>

namespace ct {
namespace {

ENUM(Shelf, Low, High);

struct Size {
    int32_t Width = 0;
    float Height = 0;
    FIELDS(Width, Height)
};

struct Jar {
    std::string Label;
    int64_t Grams = 0;
    std::vector<std::string> Tags;
    std::vector<int32_t> Years;
    Shelf Place = Shelf::Low;
    Size Box;
    FIELDS(Label, Grams, Tags, Years, Place, Box)
};

// The line ends are CRLF, LF and one lone CR. Of the five data lines one is full, two share the
// label Fig, one is too short and one too long.
constexpr std::string_view kSheet = "// one\r\n// two\nJars\tignored\n"
                                    "Label\tGrams\tTags\tYears\tPlace\tBox\tUnknown\n"
                                    "|note\tlong\tList<string>\tList<int>\tShelf\tSize\tint\r"
                                    "\"Crème \"\"brûlée\"\"\"\t5000000000\t a ; b ;; c \t1;2\tHigh\t3;0.5\t1\n"
                                    "Fig\t12abc\ta; \t1;x\thigh\t4\t1\n"
                                    "Fig\t1\t\t\t\t\t\n"
                                    "Short\t7\n"
                                    "Long\t8\t\t\t1\t\t\textra\n";

TEST(SheetReader, ReadsTheHeader)
{
    const CSVQuery query = CSVQuery::FromHeaderDataString(kSheet);
    ASSERT_TRUE(query.IsValid);
    EXPECT_EQ(query.Name, "Jars");
    EXPECT_EQ(query.StartLine, 5);
    EXPECT_EQ(query.Headers[0].Type, "string");
    EXPECT_EQ(query.Headers[0].Extra, "note");
    for (const char* broken : {"", "// only", "\nA\nint", "Jars\nA", "Jars\nA\tB\nint"})
        EXPECT_FALSE(CSVQuery::FromHeaderDataString(broken).IsValid) << broken;
}

TEST(SheetReader, ConvertsCellsAndLeavesBadOnesAtTheirDefaults)
{
    CSVQuery query = CSVQuery::FromHeaderDataString(kSheet);
    const auto rows = query.DeserializeRowsString(RowClass::Of<Jar>(), kSheet);
    // The second Fig, Short and Long are left out.
    ASSERT_EQ(rows.size(), 2u);

    const Jar& good = *static_cast<const Jar*>(rows[0].Value.get());
    EXPECT_EQ(good.Label, "Crème \"brûlée\"");
    EXPECT_EQ(good.Grams, 5000000000);
    EXPECT_EQ(good.Tags, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(good.Years, (std::vector{1, 2}));
    EXPECT_EQ(good.Place, Shelf::High);
    EXPECT_EQ(good.Box.Height, 0.5f);

    const Jar& bad = *static_cast<const Jar*>(rows[1].Value.get());
    EXPECT_EQ(bad.Grams, 0);
    // The piece after the semicolon is a single space: it is kept and trimmed to nothing, while
    // the empty piece in "b ;; c" above is dropped.
    EXPECT_EQ(bad.Tags, (std::vector<std::string>{"a", ""}));
    EXPECT_TRUE(bad.Years.empty());
    // Names of values are case-sensitive, so "high" does not convert.
    EXPECT_EQ(bad.Place, Shelf::Low);
    EXPECT_EQ(bad.Box.Width, 4);
    const Size broken = *DataUtil::ObjectGet<Size>("x;0.5");
    EXPECT_EQ(broken.Height, 0) << "the piece that does not convert ends the record";

    // This route keeps the short and the long line and leaves quotes in the text, but still drops
    // one Fig.
    const std::vector<Jar> lenient = query.DeserializeRows<Jar>();
    ASSERT_EQ(lenient.size(), 4u);
    EXPECT_TRUE(lenient[0].Label.starts_with('"'));
    EXPECT_EQ(lenient[2].Grams, 7);
    // The cell holds 1, which is taken as the number of High.
    EXPECT_EQ(lenient[3].Place, Shelf::High);
}

} // namespace
} // namespace ct
