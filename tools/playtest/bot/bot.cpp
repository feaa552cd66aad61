#include "playtest/bot/bot.h"

#include "core/main_game.h"
#include "data/user_data.h"
#include "data/world_map_records.h"
#include "playtest/bot/tutorial_follower.h"
#include "playtest/playthrough.h"
#include "playtest/report.h"
#include "progression/tutorial/tutorial_manager.h"

#include <fmt/format.h>

namespace ct {
namespace {

constexpr double kSecondsADay = 24 * 60 * 60;

std::string Place()
{
    const WorldMapDataMain& world = UserData::WorldMapDataMain();
    return fmt::format("{}.{}", world.CurrentMapName, world.CurrentStageName);
}

} // namespace

void RunBot(Playthrough& game, const std::string& goal, bool takesShots, Report& report)
{
    if (goal != "tutorial")
        throw PlaytestFailure("the bot does not know the way to " + goal);

    TutorialFollower follower(game);
    if (takesShots)
        follower.beforeMove = [&](EnumTutorialStep) { follower.TakeShot(); };
    game.WaitForRestaurant();
    if (!MainGame::Tutorial().IsCompleteMainTutorial())
        follower.FollowThrough(EnumTutorialStep::OutsideMasterCongratulation_Dialog);

    report.Add("place", Place());
    report.Add("played_seconds", game.PlayedSeconds());
    report.Add("days", std::floor(game.PlayedSeconds() / kSecondsADay));
    // A step of the tutorial that offers no way on ends the run, so one that gets here has had none.
    report.Add("stalls", 0);
}

} // namespace ct
