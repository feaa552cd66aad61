#include "core/clock/time_controller.h"
#include "engine/base/strings.h"
#include "playtest/playthrough.h"
#include "playtest/stages.h"

namespace ct {

// `stage payment decline`, or `succeed`, until the next launch.
STAGE("payment",
    [](Playthrough& game, std::string_view outcome) { game.Machine().settings.Set("payment.outcome", outcome); })

// `stage time-of-day 11:59` closes the game and launches it when the wall clock next shows that. No popup
// greets the player: the second launch is on the same day, and `quiet` does the rest.
STAGE("time-of-day", [](Playthrough& game, std::string_view time) {
    const std::vector<std::string> parts = Split(time, ':');
    const int second = ParseNumber<int>(parts.at(0)).value() * 3600 + ParseNumber<int>(parts.at(1)).value() * 60;
    const DateTime now = TimeController::GetLocalDateTimeFromRealTimeNow();
    game.Relaunch(now.AddDays(now.SecondOfDay() < second ? 0 : 1).AtSecondOfDay(second).SecondsSince(now));
    game.WaitForRestaurant();
    game.Relaunch();
    Stages::Set(game, "quiet");
})

} // namespace ct
