/*
 * Plays the game by itself until a goal is reached, and reports how far it came and how long that
 * took. RunBot finishes the tutorial and hands over to Player, which alternates between visits and
 * absences. A visit is made of turns, each trying the errands in order and then buying at most one
 * wish. Errands go through Try, which forgives single failures; a PlaytestFailure that gets past
 * it ends the run as a stall.
 */
#include "playtest/bot/bot.h"

#include "config/world_map_tables.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "platform/log.h"
#include "playtest/bot/diary.h"
#include "playtest/bot/errands.h"
#include "playtest/bot/hands.h"
#include "playtest/bot/tutorial_follower.h"
#include "playtest/bot/wishes.h"
#include "playtest/playthrough.h"
#include "playtest/report.h"
#include "playtest/sight.h"
#include "progression/tutorial/tutorial_manager.h"
#include "progression/world_map/world_map_controller.h"

#include <fmt/format.h>

namespace ct {
namespace {

constexpr double kMinute = 60;
constexpr double kHour = 60 * kMinute;

/// The first sitting lasts until the second stage; after it come four visits a day.
constexpr double kLongestFirstSitting = kHour;
constexpr double kVisitSeconds = 15 * kMinute;
// Counted from the start of one visit to the start of the next. They add up to 24, so the pattern
// repeats daily.
constexpr std::array kHoursToNextVisit{4.0, 4.0, 4.0, 12.0};

/// A beginner is all eagerness; later the staff are mostly left to it.
constexpr double kEagerPause = 1.5;
constexpr double kRelaxedPause = 12;

constexpr int kTriesAnErrand = 4;
constexpr double kMostSecondsWithoutBill = 6 * kMinute;
constexpr double kMostDaysWithoutPurchase = 6;

const WorldMapConfigLibData& StageAt(const std::string& place)
{
    for (const auto* stage : WorldMapConfig::Instance->dataArray()) {
        if (fmt::format("{}.{}", stage->MapName, stage->StageName) == place)
            return *stage;
    }
    throw PlaytestFailure("the bot does not know the way to " + place);
}

class Player {
public:
    Player(Playthrough& game, TutorialFollower& follower, Diary& diary)
        : game(game)
        , follower(follower)
        , diary(diary)
        , hands(game)
    {
    }

    /// Fails at the first stall.
    void PlayUntil(int32_t stageIndex)
    {
        // The time is checked between turns only, so the last turn may run past the end.
        const auto play = [&](int32_t stage, double seconds, double pause) {
            const double end = game.PlayedSeconds() + seconds;
            while (WorldMapController::CurrentStage()->Index < stage && game.PlayedSeconds() < end)
                TakeTurn(pause);
        };
        // A goal before the second stage ends the first sitting early, and for one already reached
        // no turn is taken.
        play(std::min(stageIndex, StageAt("NewYork.Stage2").Index), kLongestFirstSitting, kEagerPause);
        for (size_t visit = 0; WorldMapController::CurrentStage()->Index < stageIndex; ++visit) {
            // The visit's own length comes off: 4 hours become 3.75 away, and 12 become 11.75.
            StayAway(kHoursToNextVisit[visit % kHoursToNextVisit.size()] * kHour - kVisitSeconds);
            play(stageIndex, kVisitSeconds, kRelaxedPause);
            if (diary.DaysSincePurchase() > kMostDaysWithoutPurchase)
                throw PlaytestFailure(fmt::format("nothing could be bought for {} days", kMostDaysWithoutPurchase));
        }
    }

private:
    /// The game is left running by day, and closed for the night.
    void StayAway(double seconds)
    {
        // Of the absences in the table only the 11.75 hours exceed this limit, so every fourth one
        // relaunches the game.
        if (seconds > 8 * kHour) {
            game.Relaunch(seconds);
            game.WaitForRestaurant();
        } else {
            game.Away(seconds);
        }
        game.Wait(2);
        // Read after the wait and again after the errand, so that the difference is the cash that
        // came in during the errand.
        const int64_t before = Held(RESOURCE_CONSUMABLES::Cash);
        Try("offline income", [&] { return Errands::CollectOfflineIncome(hands); });
        diary.NoteOfflineIncome(Held(RESOURCE_CONSUMABLES::Cash) - before);
    }

    void TakeTurn(double pause)
    {
        static constexpr std::pair<std::string_view, bool (*)(Hands&)> kErrands[] = {{"quest", Errands::ClaimQuest},
            {"travel", Errands::Travel}, {"dailies", Errands::ClaimDailies}, {"cat", Errands::VisitCat},
            {"new dish", Errands::DevelopDish}, {"visitor", Errands::ServeVisitor}, {"pantry", Errands::StockPantry}};

        bool wasBusy = false;
        for (const auto& [name, errand] : kErrands) {
            if (Try(name, [&] { return errand(hands); })) {
                diary.NoteEvent(name);
                wasBusy = true;
            }
        }
        // The |= does not short-circuit, so shopping is tried even after a busy errand. The
        // chore's result is dropped, so a chore alone does not shorten the pause.
        wasBusy |= Try("shopping", [&] { return Shop(); });
        Try("chore", [&] { return Errands::LendAHand(hands); });
        diary.Update();
        // This must follow Update, which restarts the bill clock when the number of bills has
        // changed.
        if (diary.SecondsSinceBill() > kMostSecondsWithoutBill)
            throw PlaytestFailure("the restaurant has come to a stop; on the screen: " + Sight::Summary());
        game.Idle(wasBusy ? kEagerPause : pause);
    }

    bool Shop()
    {
        const std::optional<Wish> wish = ChooseWish();
        if (!wish)
            return false;
        const int64_t rating = Held(wish->rating);
        wish->buy(hands);
        // The purchase counts only once the resource in wish->rating has risen above what was held
        // before; otherwise the failure goes to Try.
        if (!game.WaitUntil([&] { return Held(wish->rating) > rating; }))
            throw PlaytestFailure(wish->subject + " could not be bought; on the screen: " + Sight::Summary());
        diary.NotePurchase(fmt::format("{} at star {}", wish->subject, wish->star), wish->Cash());
        return true;
    }

    /// A popup or a lesson may get in the way of any errand, so only one that fails again and again is a stall.
    bool Try(std::string_view name, const std::function<bool()>& errand)
    {
        // Lessons and popups are dealt with first, as they could be in the way of the errand. An
        // Interrupted gives the errand up for this turn without counting as a failure.
        try {
            if (follower.Follow())
                diary.NoteEvent("lesson");
            hands.ClosePopups();
            const bool wasDone = errand();
            hands.ClosePopups();
            if (wasDone)
                failures.erase(name);
            return wasDone;
        } catch (const Interrupted&) {
        } catch (const PlaytestFailure& failure) {
            Log::Info("[Bot] {} failed: {}", name, failure.what());
            // Failures add up until the errand is done once; a run that found nothing to do does
            // not reset them. The fourth throws from inside the handler, so it leaves Try and
            // reaches RunBot.
            if (++failures[name] == kTriesAnErrand)
                throw PlaytestFailure(fmt::format("{}: {}", name, failure.what()));
        }
        return false;
    }

    Playthrough& game;
    TutorialFollower& follower;
    Diary& diary;
    Hands hands;
    // The keys are views of string literals, which live as long as the program.
    std::map<std::string_view, int> failures;
};

} // namespace

void RunBot(Playthrough& game, const std::string& goal, bool takesShots, Report& report)
{
    TutorialFollower follower(game);
    if (takesShots)
        follower.beforeMove = [&](EnumTutorialStep) { follower.TakeShot(); };
    game.WaitForRestaurant();
    // Looked up outside the try, so an unknown goal goes to the caller as an error and is not
    // reported as a stall.
    const int32_t stageIndex = goal == "tutorial" ? 0 : StageAt(goal).Index;

    Diary diary(game);
    int stalls = 0;
    try {
        if (!MainGame::Tutorial().IsCompleteMainTutorial())
            follower.FollowThrough(EnumTutorialStep::OutsideMasterCongratulation_Dialog);
        diary.NoteEvent("tutorial");
        Player(game, follower, diary).PlayUntil(stageIndex);
    } catch (const PlaytestFailure& stall) {
        // The first stall ends the run, so this is 0 or 1. The figures below are reported either
        // way.
        ++stalls;
        report.problems.push_back(stall.what());
        game.Shot("stall.png");
    }

    report.Add("place", Diary::Place());
    report.Add("played_seconds", std::round(game.PlayedSeconds()));
    report.Add("days", std::round(diary.Days() * 10) / 10);
    report.Add("stalls", stalls);
    report.Add("longest_early_lull_seconds", std::round(diary.LongestEarlyLull()));
}

} // namespace ct
