/*
 * Plays at random from a seed and watches for two things: amounts that fall below zero, and a back
 * key that does not lead to the restaurant. Each Act makes one move, lets a few frames pass, notes
 * the open views and checks the balances. What goes wrong is counted by its text in one map, so a
 * repeated finding becomes a single problem with a count when Finish fills the report.
 */
#include "playtest/monkey.h"

#include "data/leaderboard_records.h"
#include "data/user_data.h"
#include "data/world_map_records.h"
#include "engine/base/strings.h"
#include "engine/ui/screen.h"
#include "framework/views/view_layer_controller.h"
#include "framework/views/view_manager.h"
#include "playtest/playthrough.h"
#include "playtest/report.h"
#include "playtest/sight.h"

#include <map>
#include <set>

namespace ct {
namespace {

/// Enough to close the deepest stack of popups, with a wait for each to go.
constexpr int kMostBackPresses = 30;

int ViewsOn(VIEW_LAYER layer)
{
    const Ref<ViewLayerController> controller = ViewManager::GetViewLayerController(layer);
    return controller ? controller->Count() : 0;
}

/// The restaurant itself, with nothing over it but the toasts.
bool IsInRestaurant()
{
    return Sight::IsOpen("GameplayMainUI") && !Sight::IsOpen("MainEventMap") && !ViewManager::CheckExistView();
}

/// A lesson holds the back key until the player does what it asks.
bool IsInLesson()
{
    return ViewsOn(VIEW_LAYER::TUTORIAL) > 0;
}

// All chance comes from `dice`, so one more or one fewer draw changes every later move of a given
// seed. The game is held by reference and must outlive the monkey.
class Monkey {
public:
    Monkey(Playthrough& game, uint64_t seed)
        : game(game)
        , dice(seed)
    {
    }

    void Act()
    {
        // The roll falls into bands, whose widths are the odds: 60 in 1000 for back, 80 for a
        // drag, 80 for a double tap and the remaining 750 for a single tap. The branches test
        // upper bounds only, so their order matters.
        const int roll = dice.Range(0, 1000);
        // A game that has asked to quit is launched again whatever the roll, so the next act finds
        // one that runs.
        if (roll < 2 || game.GameEngine().IsQuitRequested())
            game.Relaunch(dice.Range(0, 40'000));
        else if (roll < 3)
            game.KillAndRelaunch(dice.Range(0, 600));
        else if (roll < 5)
            GoHome();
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
        // At most 11 frames, about a third of a second, so a move can land while the last one is
        // still playing out.
        game.Step(dice.Range(0, 12));
        for (const Ref<Node>& view : Sight::OpenViews())
            viewsSeen.insert(view->Name);
        CheckBalances();
    }

    /// Presses back, a second apart, until the restaurant shows.
    void GoHome()
    {
        for (int press = 0; press < kMostBackPresses && !IsInRestaurant() && !IsInLesson(); ++press) {
            game.Back();
            game.Wait(1);
        }
        // Ending in a lesson is neither a homecoming nor a finding, since back is held there.
        if (IsInLesson())
            return;
        ++homecomings;
        // The summary of the screen is part of the key, so each different dead end is counted by
        // itself.
        if (!IsInRestaurant())
            ++findings["back does not lead to the restaurant from " + Sight::Summary()];
    }

    void Finish(Report& report)
    {
        // The last trip home can add a finding, so it comes before the map is copied into the
        // report.
        GoHome();
        for (const auto& [finding, times] : findings)
            report.problems.push_back(fmt::format("{} ({} times)", finding, times));
        report.Add("taps", taps);
        report.Add("homecomings", homecomings);
        report.Add("views_seen", static_cast<double>(viewsSeen.size()));
        report.Add("views", Join({viewsSeen.begin(), viewsSeen.end()}, " "));
    }

    int taps = 0;

private:
    Vec2 Anywhere() { return Screen::Size() * Vec2{dice.Value(), dice.Value()}; }

    // Mostly aimed, since few blind taps would get past the first screen.
    void Tap(int times)
    {
        const std::vector<Ref<Node>> buttons = Sight::ReachableButtons();
        // Blind when no button can be reached, and otherwise one time in eight.
        const bool isBlind = buttons.empty() || dice.Range(0, 8) == 0;
        const Vec2 place
            = isBlind ? Anywhere() : *Sight::ReachablePlace(*buttons[dice.Range(0, static_cast<int>(buttons.size()))]);
        // The place is fixed before the first tap, so the second of a double tap lands there even
        // if the button has gone.
        for (int i = 0; i < times; ++i, ++taps)
            game.TapAt(place);
    }

    /// Every restaurant keeps its own amounts: the main one, each city's and each run of the seasonal event.
    void CheckBalances()
    {
        CheckBalances("the restaurant", UserData::UserResource());
        for (const auto& [city, detail] : UserData::WorldMapDataMain().WorldMapDataDetailDict)
            CheckBalances(city, detail->UserResource);
        for (const auto& [run, detail] : UserData::EventLDBDataMain().EventLDBDataDetailDict)
            CheckBalances(run, detail->UserResource);
    }

    void CheckBalances(std::string_view restaurant, const UserResource& resource)
    {
        const auto check = [&](const MaskedMap<int64_t>& amounts) {
            for (const auto& [name, amount] : amounts) {
                // The comparison comes first, so amounts that are fine make no entry. A balance
                // that stays negative is counted again after each act, but printed only the first
                // time, at once, with the taps so far.
                if (amount < 0 && ++findings[fmt::format("{} went below 0 in {}", name, restaurant)] == 1)
                    fmt::print("after {} taps, {} {} in {}\n", taps, amount, name, restaurant);
            }
        };
        check(resource.ResourceConsumable);
        check(resource.Storage.ResourceStorage);
    }

    Playthrough& game;
    platform::Random dice;
    int homecomings = 0;
    std::set<std::string> viewsSeen;
    std::map<std::string, int> findings; ///< What went wrong, and how often.
};

} // namespace

void RunMonkey(Playthrough& game, int taps, uint64_t seed, Report& report)
{
    Monkey monkey(game, seed);
    // A double tap counts as two, so a run for 1000 taps can end at 1001.
    while (monkey.taps < taps)
        monkey.Act();
    monkey.Finish(report);
}

} // namespace ct
