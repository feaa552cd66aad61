/*
 * Tests the filling of numbered placeholders in a text and the number styles they can carry.
 */
#include "engine/base/format.h"

#include <gtest/gtest.h>

namespace ct {
namespace {

ENUM(Course, Soup, Pie);

TEST(Format, FillsOnlyWhatNamesAValue)
{
    EXPECT_EQ(Format("{1}_{0:D2} {1}", 7, Course::Pie), "Pie_07 Pie");
    // Text that was filled in is not searched for placeholders again.
    EXPECT_EQ(Format("{0} and {1}", "{1}", 0.1f), "{1} and 0.1");
    // Whatever names no given value stays as written. Doubled braces are no escape: the inner {0}
    // is filled and the outer pair remains.
    EXPECT_EQ(Format("} {2} {name} {} {-1} {{0}} {0", "x"), "} {2} {name} {} {-1} {x} {0");
    EXPECT_EQ(Format("{0}"), "{0}");
}

TEST(Format, StylesNumbers)
{
    // Halves round away from zero, a result of zero loses its minus, and an unknown style or a
    // text argument is written plainly.
    const std::tuple<FormatArg, const char*, const char*> cases[] = {
        {-5, "D2", "-05"},
        {123, "D2", "123"},
        {INT64_MIN, "N0", "-9,223,372,036,854,775,808"},
        {999.5, "N0", "1,000"},
        {2.675, "F2", "2.68"},
        {0.25f, "0.#", "0.3"},
        {9.96f, "0.#", "10"},
        {3, "0.0", "3.0"},
        {-0.04, "0.0", "0.0"},
        {1234.5, "#,##0.0#", "1,234.5"},
        {1e20, "", "100000000000000000000"},
        {1.5, "odd", "1.5"},
        {"7", "D2", "7"},
    };
    for (const auto& [number, style, expected] : cases)
        EXPECT_EQ(FormatNumber(number, style), expected);
}

} // namespace
} // namespace ct
