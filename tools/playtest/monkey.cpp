#include "playtest/monkey.h"

#include "engine/ui/screen.h"
#include "playtest/playthrough.h"
#include "playtest/report.h"
#include "playtest/sight.h"

#include <set>

namespace ct {
namespace {

class Monkey {
public:
    Monkey(Playthrough& game, uint64_t seed)
        : game(game)
        , dice(seed)
    {
    }

    void Act()
    {
        const int roll = dice.Range(0, 1000);
        if (roll < 2 || game.GameEngine().IsQuitRequested())
            game.Relaunch(dice.Range(0, 40'000));
        else if (roll < 3)
            game.KillAndRelaunch(dice.Range(0, 600));
        else if (roll < 8)
            game.Away(dice.Range(1, 20'000));
        else if (roll < 20)
            game.Wait(dice.Range(1, 20));
        else if (roll < 30)
            game.Type(dice.Range(0, 2) ? "Nonna's <b>{0}" : "寿司");
        else if (roll < 90)
            game.Back();
        else if (roll < 170)
            game.DragBetween(Anywhere(), Anywhere());
        else
            Tap(roll < 250 ? 2 : 1);
        game.Step(dice.Range(0, 12));
        for (const Ref<Node>& view : Sight::OpenViews())
            viewsSeen.insert(view->Name);
    }

    int taps = 0;
    std::set<std::string> viewsSeen;

private:
    Vec2 Anywhere() { return Screen::Size() * Vec2{dice.Value(), dice.Value()}; }

    // Mostly aimed, since few blind taps would get past the first screen.
    void Tap(int times)
    {
        const std::vector<Ref<Node>> buttons = Sight::ReachableButtons();
        const bool isBlind = buttons.empty() || dice.Range(0, 8) == 0;
        const Vec2 place
            = isBlind ? Anywhere() : *Sight::ReachablePlace(*buttons[dice.Range(0, static_cast<int>(buttons.size()))]);
        for (int i = 0; i < times; ++i, ++taps)
            game.TapAt(place);
    }

    Playthrough& game;
    platform::Random dice;
};

} // namespace

void RunMonkey(Playthrough& game, int taps, uint64_t seed, Report& report)
{
    Monkey monkey(game, seed);
    while (monkey.taps < taps)
        monkey.Act();
    report.Add("taps", monkey.taps);
    report.Add("views_seen", static_cast<double>(monkey.viewsSeen.size()));
}

} // namespace ct
