/*
 * Checks that a name in capitals finds its member and that an unknown name gives the lowest one.
 */
#include "framework/enum_helpers.h"

#include <gtest/gtest.h>

namespace ct {
namespace {

ENUM(Course, Starter = 1, Main, Pudding);

TEST(EnumHelpers, AnUnknownNameGivesTheLowestMember)
{
    EXPECT_EQ(EnumHelpers<Course>::Convert("PUDDING"), Course::Pudding);
    EXPECT_EQ(EnumHelpers<Course>::Convert("soup"), Course::Starter);
}

} // namespace
} // namespace ct
