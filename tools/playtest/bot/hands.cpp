/*
 * Turns the names of controls, and things in the restaurant, into touches on the running game.
 * Named controls are waited for, list rows and restaurant objects are dragged into view first, and
 * popups are closed one after another. Between these steps the code looks whether a tutorial has
 * begun and throws Interrupted if so, because a lesson takes over the screen.
 */
#include "playtest/bot/hands.h"

#include "core/main_game.h"
#include "engine/ui/screen.h"
#include "engine/ui/widgets/scroll_view.h"
#include "framework/views/view_manager.h"
#include "platform/log.h"
#include "playtest/playthrough.h"
#include "playtest/sight.h"
#include "progression/tutorial/tutorial_manager.h"

#include <fmt/format.h>

namespace ct {
namespace {

constexpr double kSecondsToSettle = 0.4;
constexpr double kSecondsToWait = 4;
constexpr int kMostDrags = 30;
constexpr int kMostPopups = 40;

/// The back key closes all the others.
constexpr std::array kWaysOut{"PopupOfflineReward/ObjClaim", "PopupBilling/BtnOk", "PopupUnlockTier/BtnContinue",
    "PopupNewDish/BtnConfirm", "PopupWorldMapWelcome/BtnOK"};

// Interrupted derives from nothing, so a handler for PlaytestFailure does not catch it; callers
// have to expect both.
void HeedTheChef()
{
    if (MainGame::Tutorial().TutorialShowing)
        throw Interrupted();
}

bool IsInReach(std::string_view control)
{
    const Ref<Node> node = Sight::Find(control);
    return node && Sight::ReachablePlace(*node);
}

bool HasPopup()
{
    return !ViewManager::GetTopViewNameFromLayer(VIEW_LAYER::POPUP).empty();
}

} // namespace

void Hands::Tap(std::string_view control)
{
    // A lesson also ends the wait, so the interruption is raised at once and not after the full
    // four seconds. If time runs out, game.Tap is still tried and deals with the control as it
    // finds it.
    game.WaitUntil([&] { return MainGame::Tutorial().TutorialShowing || IsInReach(control); }, kSecondsToWait);
    HeedTheChef();
    game.Tap(control);
}

void Hands::TapIfShown(std::string_view control)
{
    if (Sight::Find(control))
        Tap(control);
}

void Hands::Open(std::string_view button, std::string_view view)
{
    Tap(button);
    game.WaitUntil([&] { return Sight::IsOpen(view); }, kSecondsToWait);
    game.Wait(kSecondsToSettle);
    HeedTheChef();
}

void Hands::ScrollTo(std::string_view list, std::string_view control)
{
    game.Step(2);
    float direction = 1;
    // Drags one way until the list is past 99% of its length, then back for the remaining drags,
    // so rows before the starting point are found too.
    for (int drags = 0; drags < kMostDrags && !Sight::Find(control); ++drags) {
        HeedTheChef();
        const Ref<Node> node = Sight::Find(list);
        if (!node)
            throw PlaytestFailure(fmt::format("{} is not shown; on the screen: {}", list, Sight::Summary()));
        if (node->GetInChildren<ScrollView>()->Progress() > 0.99f)
            direction = -1;
        const Rect window = Sight::RectOf(*node);
        // In a window 500 high, half is 200, so the finger travels 400 about the centre and stays
        // inside the list.
        const Vec2 half{0, direction * window.Height() * 0.4f};
        game.DragBetween(window.Center() - half, window.Center() + half);
    }
    game.ScrollTo(control);
}

bool Hands::TapInRestaurant(Ref<Node> thing)
{
    // The view moves further than the finger does.
    constexpr float kShareOfTheWay = 0.4f;
    constexpr int kMostPans = 10;
    for (int pans = 0; pans < kMostPans && thing && thing->IsActiveInHierarchy() && !HasPopup(); ++pans) {
        HeedTheChef();
        // At first only the middle of the thing will do: a touch may still shift the view a little, as when it was
        // put beyond its bounds to show a room, and a tap near an edge would then miss.
        const std::optional<Vec2> place = Sight::ReachablePlace(*thing);
        // Pans 0 to 4 hold out for the middle; from pan 5 on any reachable place is taken.
        if (place && (pans >= kMostPans / 2 || Distance(*place, Sight::RectOf(*thing).Center()) < 1)) {
            game.TapAt(*place);
            return true;
        }
        const Vec2 middle = Screen::Area().Center();
        // The finger moves against the offset: a thing 500 to the right gives a drag of 200 to the
        // left. One 2000 away would give 800, which on a screen 1000 wide is cut to 450 so the
        // finger stays on it.
        const Vec2 way = (middle - Sight::RectOf(*thing).Center()) * kShareOfTheWay;
        const Vec2 most = Screen::Area().Size() * 0.45f;
        game.DragBetween(middle, middle + Vec2{std::clamp(way.x, -most.x, most.x), std::clamp(way.y, -most.y, most.y)});
    }
    if (thing && thing->IsActiveInHierarchy() && !HasPopup())
        Log::Info("[Bot] cannot reach {}", thing->Path());
    return false;
}

void Hands::ClosePopups()
{
    for (int closed = 0; HasPopup(); ++closed) {
        if (closed == kMostPopups)
            throw PlaytestFailure("the popups do not close: " + Sight::Summary());
        game.Wait(kSecondsToSettle);
        HeedTheChef();
        // Popups with a listed button are left through it, the others with the back key. The
        // second look at HasPopup matters because a popup may have gone during the pause, and Back
        // would then act on what lies beneath.
        if (const auto wayOut = std::ranges::find_if(kWaysOut, IsInReach); wayOut != kWaysOut.end())
            game.TryTap(Sight::Find(*wayOut));
        else if (HasPopup())
            game.Back();
        game.Step(2);
    }
}

} // namespace ct
