/*
 * Checks which leaderboard event the scheduler starts next and how a started event ages, gets its
 * id, ends and survives a restored save. Two families compete, the beginners' and the seasonal
 * one, and the choice rests on saved history: past runs, a past beginner pass and the table of
 * season windows. Tests write that history through the fixture's helpers and then call Started(),
 * which really starts an event and names it. A live event blocks the next one, so the history has
 * to be wiped between cases.
 */
#include "core/clock/time_controller.h"
#include "data/beginner_event_records.h"
#include "data/user_data.h"
#include "events/event_manager.h"
#include "events/leaderboard/event_ldb_beginner_manager.h"
#include "events/leaderboard/event_ldb_fake_manager.h"
#include "framework/enum_helpers.h"
#include "progression/tutorial/tutorial_manager.h"
#include "support/rules_test.h"

namespace ct {
namespace {

using enum EVENT_STATUS;
constexpr int64_t kDay = 86'400;

/// An open restaurant whose event history has been wiped, so that each case writes its own.
struct SchedulerTest : RulesTest {
    void SetUp() override
    {
        RulesTest::SetUp();
        Stage("open");
        Wipe();
    }

    // Leaves no live event, no history and no open season. The order matters: the families must
    // let go of their live events while the saved runs still exist, and only then are the records
    // cleared.
    void Wipe()
    {
        for (EventLDBManager* family : Families()) {
            // A start and end of 1 lie far in the past, so the expiry check that follows treats
            // every run as over.
            for (const auto& run : Runs(*family))
                run->EventEndTimestamp = run->EventStartTimestamp = 1;
            family->CheckAndProcessWhenEventExpired();
        }
        SavedBeginnerEvents::Runs().Clear();
        SavedSeasonalEvents::Runs().Clear();
        UserData::EventBeginnerUserDataV2().EventDataDict.Clear();
        // The test clock stands in March 2025, after the last of these windows has closed, so no
        // season is open until InSeason() says so.
        UseTable("EventLDBFakeActiveTimeConfigs", "StartTimestamp:long EndTimestamp:long EventName",
            {"1729382400 1730591999 Halloween24", "1734220800 1735689599 Xmas24",
                "1737763200 1739059199 LunarNewYear25"});
    }

    static std::vector<EventLDBManager*> Families()
    {
        return {EventLDBBeginnerManager::Instance.Get(), EventLDBFakeManager::Instance.Get()};
    }

    // Tells the families apart by address: the beginners' manager gets its own records, and any
    // other manager gets the seasonal ones. The list shares ownership of the runs, so a change
    // made through it reaches the saved data.
    static std::vector<std::shared_ptr<EventLDBRun>> Runs(const EventLDBManager& family)
    {
        std::vector<std::shared_ptr<EventLDBRun>> runs;
        if (&family == EventLDBBeginnerManager::Instance.Get())
            for (const auto& [id, run] : SavedBeginnerEvents::Runs())
                runs.push_back(run);
        else
            for (const auto& [id, run] : SavedSeasonalEvents::Runs())
                runs.push_back(run);
        return runs;
    }

    static int64_t Now() { return TimeController::GetTimestampFromRealTime(); }

    /// A past event of that family that ended `daysAgo`, noted as expired unless told otherwise.
    static void Ran(bool isSeasonal, const std::string& name, int64_t daysAgo, bool wasSeenToExpire = true)
    {
        EventLDBRun& run = isSeasonal ? static_cast<EventLDBRun&>(SavedSeasonalEvents::Runs().GetOrAdd(name + "_past"))
                                      : static_cast<EventLDBRun&>(SavedBeginnerEvents::Runs().GetOrAdd(name + "_past"));
        // The key is built from the name, so a family holds at most one past run of each name
        // here; a second call with the same name rewrites the first.
        run.EventID = name + "_past";
        run.EventName = name;
        run.EventEndTimestamp = Now() - daysAgo * kDay;
        // Each past run lasted five days: one that ended a day ago began six days ago.
        run.EventStartTimestamp = run.EventEndTimestamp - 5 * kDay;
        // The stored status, not the end time, tells the scheduler whether a past run counts as
        // finished.
        run.LastStatus = ToString(wasSeenToExpire ? EVENT_EXPIRED : EVENT_ACTIVATING);
    }

    /// A beginner pass that ran out `daysAgo`.
    static void PassRan(int64_t daysAgo)
    {
        // The pass is kept apart from both families' runs, yet the scheduler weighs its completion
        // time against theirs.
        EventBeginnerDataV2& pass = UserData::EventBeginnerUserDataV2().EventDataDict.GetOrAdd("WelcomeEvent_past");
        pass.IsExpired = true;
        pass.EventCompletedTimestamp = Now() - daysAgo * kDay;
    }

    /// A season of that event that is open now.
    static void InSeason(const std::string& name)
    {
        // The window reaches a day to either side of the present, so the season stays open however
        // long a case takes.
        UseTable("EventLDBFakeActiveTimeConfigs", "StartTimestamp:long EndTimestamp:long EventName",
            {fmt::format("{} {} {}", Now() - kDay, Now() + kDay, name)});
    }

    /// What the scheduler started: the family's name for it and the event, or "none".
    static std::string Started()
    {
        // Asking is not a mere query: when the answer is yes, the new event is already live, and a
        // second call gives "none".
        if (!EventManager::CheckAndGenerateNewEventLDB())
            return "none";
        // Only one event can be live at a time, so if the beginners' family has none, the event
        // just started is the seasonal one.
        if (const auto event = EventLDBBeginnerManager::LiveEvent())
            return "beginner " + event->GetEventName();
        return "seasonal " + EventLDBFakeManager::LiveEvent()->GetEventName();
    }
};

TEST_F(SchedulerTest, TheFirstEventIsTheBeginnersEvenInSeason)
{
    // With an empty history the beginners' event comes first, and the open season does not change
    // that.
    InSeason("Xmas24");
    EXPECT_EQ(Started(), "beginner Beginner");
    EXPECT_EQ(Started(), "none") << "one event at a time";
}

TEST_F(SchedulerTest, TheFamiliesTakeTurnsAndASeasonGoesFirst)
{
    // The history is a function because it must run after Wipe() and because its dates are counted
    // back from the moment of the call. An empty season leaves the closed windows in place.
    struct Case {
        const char* what;
        std::function<void()> history;
        const char* season;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"after the beginners' comes a seasonal one", [] { Ran(false, "Beginner", 1); }, "", "seasonal Halloween24"},
        {"so it does after a beginner pass", [] { PassRan(1); }, "", "seasonal Halloween24"},
        {"whichever of the two ended last",
            [] {
                // The pass ended one day ago and Halloween24 three days ago, so the turn goes to
                // the seasonal family; Halloween24 has already run, so the next name is taken.
                PassRan(1);
                Ran(true, "Halloween24", 3);
            },
            "", "seasonal Xmas24"},
        {"a season that has just run is not run again: the rotation goes on",
            [] {
                // The beginners' event ended last, so a seasonal one is due. Xmas24 is in season
                // but already in the history, and the rotation steps on to LunarNewYear25.
                Ran(true, "Xmas24", 9);
                Ran(false, "Beginner", 1);
            },
            "Xmas24", "seasonal LunarNewYear25"},
        {"a new season follows even a seasonal event", [] { Ran(true, "Xmas24", 1); }, "LunarNewYear25",
            "seasonal LunarNewYear25"},
        {"out of season the beginners' follows a seasonal one", [] { Ran(true, "Xmas24", 1); }, "",
            "beginner Beginner"},
        {"at the same end the beginners' counts as the later",
            [] {
                // Both ended two days ago. Had the seasonal run counted as the later, the
                // beginners' event would be due.
                Ran(false, "Beginner", 2);
                Ran(true, "Halloween24", 2);
            },
            "", "seasonal Xmas24"},
        {"an event that was never seen to expire does not count",
            [] {
                // Halloween24 ended later but was left as activating, so the beginners' run counts
                // as the last and a seasonal event is due. The unfinished run still uses up its
                // name: Xmas24 is expected, not Halloween24 again.
                Ran(false, "Beginner", 3);
                Ran(true, "Halloween24", 1, false);
            },
            "", "seasonal Xmas24"},
    };
    for (const Case& test : cases) {
        // The previous case left its event live, which would turn this answer into "none".
        Wipe();
        test.history();
        if (*test.season)
            InSeason(test.season);
        EXPECT_EQ(Started(), test.expected) << test.what;
    }
}

TEST_F(SchedulerTest, AnEventRunsThroughItsPhasesAndNeverGoesBack)
{
    ASSERT_EQ(Started(), "beginner Beginner");
    const Ref<EventLDBBeginnerInstance> event = EventLDBBeginnerManager::LiveEvent();
    EventLDBRun& run = event->GetEventUserData();
    EXPECT_EQ(EventLDBManager::GetEventStatusFromEventData(&run), EVENT_NOT_START) << "not asked yet";

    // An hour's notice, a day's play and two hours of judging, begun that many seconds ago.
    const auto begunAgo = [&run](int64_t seconds) {
        run.EventStartTimestamp = Now() - seconds;
        run.EventComingSoonTotalSecs = 3600;
        run.EventRewardingTotalSecs = 7200;
        run.EventEndTimestamp = run.EventStartTimestamp + 3600 + 86'400 + 7200;
    };
    // Each phase begins on its exact second. Play starts at 3600, judging at 3600 + 86,400 =
    // 90,000, and the event expires at 90,000 + 7200 = 97,200; one second before the start it has
    // not begun.
    const std::vector<std::pair<int64_t, EVENT_STATUS>> ladder = {{-1, EVENT_NOT_START}, {3599, EVENT_COMING_SOON},
        {3600, EVENT_ACTIVATING}, {90'000, EVENT_REWARDING}, {97'199, EVENT_REWARDING}, {97'200, EVENT_EXPIRED}};
    for (const auto& [seconds, status] : ladder) {
        begunAgo(seconds);
        EXPECT_EQ(event->GetEventStatus(true), status) << seconds;
    }

    // Passing true asks the clock alone and stores nothing: the ladder ended on EVENT_EXPIRED, yet
    // passing false here still gives EVENT_REWARDING. Passing false notes the status and from then
    // on refuses an earlier one.
    begunAgo(90'000);
    EXPECT_EQ(event->GetEventStatus(false), EVENT_REWARDING);
    begunAgo(4000);
    EXPECT_EQ(event->GetEventStatus(false), EVENT_REWARDING) << "the clock went back";
    EXPECT_EQ(event->GetEventStatus(true), EVENT_ACTIVATING);
    // With judging held, this counts to the very end of the run: 97,200 - 4000 = 93,200 seconds.
    EXPECT_EQ(event->GetRemainSecondsToClose(), 90'000 - 4000 + 7200);
    EXPECT_EQ(EventLDBManager::GetEventStatusFromEventData(&run), EVENT_REWARDING);

    run.LastStatus = "Event_Activating";
    EXPECT_EQ(EventLDBManager::GetEventStatusFromEventData(&run), EVENT_ACTIVATING) << "read in any case";
    EXPECT_EQ(event->GetEventStatus(false), EVENT_ACTIVATING) << "but only the exact name holds the status up";
    // Once the status is back to activating there is no closing countdown, and -1 says so.
    EXPECT_EQ(event->GetRemainSecondsToClose(), -1);
}

TEST_F(SchedulerTest, AnEventIsNamedByTheTwelveHourClock)
{
    // Two hours on from the test clock's noon is 14:00, an hour that the two kinds of clock write
    // differently.
    game.Away(2 * 3600);
    ASSERT_EQ(Started(), "beginner Beginner");
    const std::string afternoon = TimeController::GetUTCDateTimeFromRealTimeNow().ToString("yyMMdd_HH");
    EXPECT_EQ(afternoon.substr(7), "14");
    // The id carries 02 where the 24-hour form gives 14, so this part of an id cannot tell an
    // early morning start from an afternoon one.
    EXPECT_THAT(EventLDBBeginnerManager::LiveEvent()->GetEventID(), testing::StartsWith("Beginner_250310_02"));
}

TEST_F(SchedulerTest, AnEndedEventIsLeftBehindAndTheNextOneBegins)
{
    ASSERT_EQ(Started(), "beginner Beginner");
    // Thirty days go well past the end of the run, so the next check finds it expired.
    game.Away(30 * kDay);
    EXPECT_TRUE(EventLDBBeginnerManager::Instance->CheckAndProcessWhenEventExpired());
    EXPECT_FALSE(EventLDBBeginnerManager::LiveEvent());
    EXPECT_TRUE(UserData::EventLDBBeginnerDataMain().CurrentEventID.empty());
    // The finished run stays in the saved records, and it is what hands the turn to the seasonal
    // family.
    EXPECT_EQ(Started(), "seasonal Halloween24");
    EXPECT_EQ(SavedBeginnerEvents::Runs().size(), 1u) << "kept as history";
}

// Each new event of a family shows its banner's lesson again; the other family's lesson stays learnt.
TEST_F(SchedulerTest, ANewEventTeachesItsBannerAgain)
{
    using enum EnumTutorialStep;
    // The last step belongs to neither banner. It shows that only the lessons of the family that
    // starts are forgotten.
    const std::vector<EnumTutorialStep> steps = {UnlockEventLDBBeginner_Dialog, UnlockEventLDBBeginner_Click,
        UnlockEventLDBFake_Dialog, UnlockEventLDBFake_Click, CreateNewDishDevelop_Click};
    // Adds the names without looking for them first, so on the second round a step can be in the
    // list twice; forgetting it has to remove both copies.
    const auto learnAll = [&] {
        for (const EnumTutorialStep step : steps)
            UserData::UserResource().TutorialStepComplete.push_back(ToString(step));
    };
    const auto learnt = [&] {
        std::vector<EnumTutorialStep> known;
        std::ranges::copy_if(steps, std::back_inserter(known),
            [](EnumTutorialStep step) { return MainGame::Tutorial().IsCompleteTutorialStep(step); });
        return known;
    };

    learnAll();
    ASSERT_EQ(Started(), "beginner Beginner");
    EXPECT_THAT(learnt(),
        testing::ElementsAre(UnlockEventLDBFake_Dialog, UnlockEventLDBFake_Click, CreateNewDishDevelop_Click));

    // Ends the live beginners' event and then records one as past, so that the seasonal family is
    // next.
    Wipe();
    Ran(false, "Beginner", 1);
    learnAll();
    ASSERT_EQ(Started(), "seasonal Halloween24");
    EXPECT_THAT(learnt(),
        testing::ElementsAre(UnlockEventLDBBeginner_Dialog, UnlockEventLDBBeginner_Click, CreateNewDishDevelop_Click));
}

// A save restored from elsewhere says which event runs; whatever ran before it is forgotten.
TEST_F(SchedulerTest, ARestoredSaveDecidesWhichEventRuns)
{
    ASSERT_EQ(Started(), "beginner Beginner");
    const std::string running = EventLDBBeginnerManager::LiveEvent()->GetEventID();
    const std::string save = game.Save();
    const std::string key = fmt::format(R"("CurrentEventID":"{}")", running);
    // The replacement below relies on this text being found; at npos, replace() would throw.
    ASSERT_NE(save.find(key), std::string::npos);

    // One save names no event at all, the other names an event that has no saved run.
    for (const std::string_view current : {"", "Beginner_nowhere"}) {
        std::string other = save;
        other.replace(other.find(key), key.size(), fmt::format(R"("CurrentEventID":"{}")", current));
        game.LoadSave(other);
        game.WaitForRestaurant();
        const auto event = EventLDBBeginnerManager::LiveEvent();
        // The scheduler may already have started a fresh event after loading, so either none is
        // live or it is a new one with an id of its own.
        EXPECT_TRUE(!event || (event->GetEventID() != running && event->GetEventID() != current)) << current;
        EXPECT_NE(UserData::EventLDBBeginnerDataMain().CurrentEventID, current.empty() ? running : current);
    }
}

} // namespace
} // namespace ct
