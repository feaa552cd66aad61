#include "playtest/bot/bot.h"
#include "playtest/playthrough.h"
#include "playtest/report.h"

#include <gmock/gmock.h>

namespace ct {
namespace {

std::string SaveAfterPlaying(uint64_t seed, const std::string& goal)
{
    Playthrough game({.seed = seed});
    Report report;
    RunBot(game, goal, false, report);
    EXPECT_THAT(report.problems, testing::IsEmpty());
    return game.Save();
}

// A stall that one seed finds can then be played again, step by step.
TEST(Bot, TheSameSeedPlaysTheSameGame)
{
    const std::string first = SaveAfterPlaying(5, "NewYork.Stage2");
    EXPECT_EQ(first, SaveAfterPlaying(5, "NewYork.Stage2"));
}

} // namespace
} // namespace ct
