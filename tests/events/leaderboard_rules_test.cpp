/*
 * Checks the leaderboard events: drawing opponents, raising their scores, milestones, ranking and
 * the reward mail, and then the shipped curves over a whole event. Two managers share one base
 * type, and the fixture chooses between them by event name, so the same helpers serve beginners'
 * and seasonal events. Begin has to come first, because the helpers work on the live event. They
 * hand out its run by reference, so a case edits the real state, and what one row of a case leaves
 * behind is still there for the next.
 */
#include "core/clock/time_controller.h"
#include "data/user_data.h"
#include "events/leaderboard/event_ldb_beginner_manager.h"
#include "events/leaderboard/event_ldb_fake_manager.h"
#include "events/leaderboard/standings.h"
#include "framework/sheets/table_loader.h"
#include "online/mail/user_email_controller.h"
#include "support/rules_test.h"

namespace ct {
namespace {

using testing::Each;

/// A leaderboard event that has just turned active, whose own tables a case may replace.
struct LeaderboardRulesTest : RulesTest {
    void Begin(std::string_view name)
    {
        Stage("open");
        Stage("event", name);
    }

    // A name for which the beginners' manager has no input data goes to the seasonal manager, and
    // that includes a misspelt name.
    static EventLDBManager& Family(std::string_view name)
    {
        EventLDBManager& beginner = *EventLDBBeginnerManager::Instance;
        return beginner.GetEventInputData(name) ? beginner
                                                : static_cast<EventLDBManager&>(*EventLDBFakeManager::Instance);
    }

    static EventLDBRun& Run(std::string_view name)
    {
        // The name is compared as well, since a live beginners' event need not be the one asked
        // for. Past this point a seasonal event must be live.
        if (const auto event = EventLDBBeginnerManager::LiveEvent(); event && event->GetEventName() == name)
            return event->GetEventUserData();
        return EventLDBFakeManager::LiveEvent()->GetEventUserData();
    }

    /// In place of the sheet of that class among the event's own.
    static void UseOwnTable(
        std::string_view name, std::string_view table, std::string_view fields, std::vector<std::string_view> rows)
    {
        // Tables() gives read-only access, and the cast allows one pointer in the event's own list
        // to be swapped in place. Later reads through that list get the new table, and nothing
        // here puts the old one back.
        auto& tables
            = const_cast<std::vector<BaseConfigPtr>&>(Family(name).GetEventInputData(name)->ConfigList.Tables());
        const BaseConfigPtr replacement = Tables::Parse(Sheet(table, fields, rows));
        const auto same = std::ranges::find(tables, table, &BaseConfig::TableName);
        // A missing table must stop the helper before the end iterator is dereferenced. ASSERT
        // returns from this helper only, not from the case that called it.
        ASSERT_NE(same, tables.end()) << table;
        *same = replacement;
    }

    static std::vector<int64_t> Scores(const EventLDBRun& run)
    {
        std::vector<int64_t> scores;
        for (const auto& [id, opponent] : run.UserLDBDataDictionary)
            scores.push_back(opponent->Score);
        return scores;
    }
};

TEST_F(LeaderboardRulesTest, OpponentsAreDrawnOnceEachAndNoMoreThanTheTableHas)
{
    Begin("Beginner");
    struct Case {
        const char* wanted;
        std::vector<std::string_view> rows;
        size_t drawn;
    };
    const Case cases[] = {
        {"3", {"Ann", "Bob", "Cid", "Dee", "Eve"}, 3},
        {"10", {"Ann", "Bob", "Cid"}, 3}, // more than there are: all of them, and the draw ends
        {"2", {"Ann", "Ann", "Ann", "Ann", "Bob"}, 2}, // a row drawn twice counts once
        {"0", {"Ann", "Bob"}, 1}, // always one at least
        {"5", {}, 0},
    };
    EventLDBRun& run = Run("Beginner");
    for (const Case& test : cases) {
        // The limit and the names are replaced together for each row, while the run stays the same
        // one throughout.
        UseTable(
            "EventLDBBeginnerSingleParamsConfig", "Param ValueInt:int", {fmt::format("LDBMaxUsers {}", test.wanted)});
        UseTable("EventLDBBeginnerUserConfig", "UserID", test.rows);
        // An opponent from an earlier draw, with a score, is planted each time to show that a new
        // draw clears the old field.
        run.UserLDBDataDictionary.GetOrAdd("Stale").Score = 900;
        EventLDBBeginnerManager::Instance->DrawOpponents(run);
        // With four Anns and one Bob, a count of 2 means that Bob was reached however many repeats
        // came before him.
        EXPECT_EQ(run.UserLDBDataDictionary.size(), test.drawn) << test.wanted << " of " << test.rows.size();
        EXPECT_FALSE(run.UserLDBDataDictionary.Find("Stale"));
        for (const auto& [id, opponent] : run.UserLDBDataDictionary) {
            EXPECT_EQ(opponent->UserID, id);
            EXPECT_EQ(opponent->Score, 0);
            EXPECT_THAT(opponent->Scale.Get(), testing::AllOf(testing::Ge(1), testing::Le(10)));
        }
    }
}

TEST_F(LeaderboardRulesTest, BeginnersOpponentsScoreAlongThePlayersQuestChain)
{
    Begin("Beginner");
    // Three quests, then round the last two again: a hundred quests make 10 + 20 + 30 + 48 × (20 + 30) + 20.
    UseOwnTable("Beginner", "EventLDBBeginnerQuestConfig", "QuestIndex:int QuestCode Quantity:int Score:int",
        {"1 SERVE_TABLE 1 10", "2 SERVE_TABLE 1 20", "3 SERVE_TABLE 1 30"});
    struct Case {
        const char* a1;
        const char* minimum;
        int64_t before, after;
    };
    // The outcome is the largest of the previous score, the floor and what the quest chain pays.
    // In the first row that is 3 quests, 96 looped ones and one more: 60 + 2400 + 20 = 2480. In
    // the second the old 5000 is higher and stays.
    const Case cases[] = {
        {"1000000", "0", 0, 2480}, // far beyond the table: as many as it has entries for
        {"1000000", "0", 5000, 5000}, // an opponent never falls
        {"0", "70", 0, 70}, // no pace: the floor
        {"0", "70", 90, 90},
    };
    EventLDBRun& run = Run("Beginner");
    for (const Case& test : cases) {
        // LoopQuestIndex 2 sends the chain back to quest 2 after quest 3, which gives the repeated
        // pairs of 20 + 30. Only the pace and the floor change from row to row.
        UseOwnTable("Beginner", "EventLDBBeginnerSingleParamsConfig", "Param ValueInt:int",
            {"LoopQuestIndex 2", fmt::format("ScoreParamA1 {}", test.a1), "ScoreParamA2 1", "ScoreParamB1 1",
                "ScoreParamB2 1", fmt::format("ScoreMinimum {}", test.minimum)});
        // Scores are set anew for each row because they never fall: the 5000 of the second row
        // would otherwise hide the floor of 70 in the third.
        for (const auto& [id, opponent] : run.UserLDBDataDictionary)
            opponent->Score = test.before;
        Family("Beginner").ReCalculateScore(run);
        EXPECT_THAT(Scores(run), Each(test.after)) << test.a1 << " from " << test.before;
    }
}

TEST_F(LeaderboardRulesTest, ASeasonalCurveThatOutgrowsEveryNumberStopsAtTheTopScore)
{
    Begin("Xmas24");
    // The table used further down differs in ScoreParamA2 alone: 1 here, and 0 there to switch the
    // curve off.
    UseOwnTable("Xmas24", "EventLDBFakeSingleParamsConfig", "Param ValueInt:int",
        {"ScoreMinimum 100", "ScoreParamA1 5", "ScoreParamA2 1", "ScoreParamB1 1000", "ScoreParamB2 1"});
    EventLDBRun& run = Run("Xmas24");
    // The second refresh starts from scores already at the maximum, where adding even one would
    // overflow a 64-bit integer.
    for (int refresh = 0; refresh < 2; ++refresh) {
        Family("Xmas24").ReCalculateScore(run);
        EXPECT_THAT(Scores(run), Each(std::numeric_limits<int64_t>::max())) << "refresh " << refresh;
    }

    // With no curve at all, every opponent stands at the floor.
    UseOwnTable("Xmas24", "EventLDBFakeSingleParamsConfig", "Param ValueInt:int",
        {"ScoreMinimum 100", "ScoreParamA1 5", "ScoreParamA2 0", "ScoreParamB1 1000", "ScoreParamB2 1"});
    // Opponents have to be put back to 0, or they would stay at the maximum from the first part
    // and the floor of 100 would not show.
    for (const auto& [id, opponent] : run.UserLDBDataDictionary)
        opponent->Score = 0;
    Family("Xmas24").ReCalculateScore(run);
    EXPECT_THAT(Scores(run), Each(100));
}

TEST_F(LeaderboardRulesTest, MilestoneThresholdsAddUpAndIdsBelowOneAreNone)
{
    Begin("Beginner");
    // RequiredScore is the step for one milestone and not a running total, so the thresholds lie
    // at 100, 300 and 600.
    UseTable("EventLDBBeginnerMilestoneConfig", "MilestoneID:int RequiredScore:long", {"1 100", "2 200", "3 300"});
    const auto event = EventLDBBeginnerManager::LiveEvent();
    struct Case {
        int64_t score;
        int32_t doing;
        bool isFull;
        int64_t remainToDoing;
    };
    // At 100 the first milestone is done and the second still needs 300 - 100 = 200; at 299 it
    // needs 1. From 600 on the last id is kept, isFull is set and the remainder stays at 0, even
    // for 900.
    const Case cases[]
        = {{0, 1, false, 100}, {100, 2, false, 200}, {299, 2, false, 1}, {600, 3, true, 0}, {900, 3, true, 0}};
    for (const Case& test : cases) {
        Run("Beginner").MilestoneScore = test.score;
        // The flag is filled in by the call, so it starts as the opposite of what is expected. A
        // call that left it untouched would fail the check.
        bool isFull = !test.isFull;
        EXPECT_EQ(event->GetDoingMilestoneID(isFull), test.doing) << test.score;
        EXPECT_EQ(isFull, test.isFull) << test.score;
        EXPECT_EQ(event->GetRemainScoreToFullMilestoneID(test.doing), test.remainToDoing) << test.score;
    }
    // The score is still 900 from the last row, so all three milestones are complete and a false
    // here comes from the id alone.
    for (const int32_t id : {0, -1}) {
        EXPECT_FALSE(event->IsMilestoneClaimable(id, true)) << id;
        EXPECT_FALSE(event->IsMileStoneClaimableSkipCheckPass(id, true)) << id;
        EXPECT_FALSE(event->IsMilestoneAlreadyClaimed(id, true)) << id;
        EXPECT_FALSE(event->IsMilestoneCompleted(id)) << id;
        // This claim only has to pass without harm; milestone 3 can still be claimed afterwards.
        event->ClaimItems(id, true);
    }
    EXPECT_TRUE(event->IsMilestoneClaimable(3, true));
    EXPECT_FALSE(event->IsMilestoneClaimable(4, true)); // past the table
}

TEST_F(LeaderboardRulesTest, StandingsRankThePlayerAfterOpponentsOfTheSameScore)
{
    Begin("Beginner");
    UseTable("EventLDBBeginnerSingleParamsConfig", "Param ValueInt:int", {"LDBShowUsers 20"});
    EventLDBRun& run = Run("Beginner");
    // The drawn opponents are removed so that the ranks depend only on the scores given here.
    run.UserLDBDataDictionary.Clear();
    // The first 24 score from 1000 down to 977, the other five from 476 down to 472. With the
    // player that makes thirty.
    for (int opponent = 0; opponent < 29; ++opponent)
        run.UserLDBDataDictionary.GetOrAdd(fmt::format("Rival{}", opponent)).Score
            = opponent < 24 ? 1000 - opponent : 500 - opponent;
    run.Score = 500; // below 24 of them, and level with none
    Json standings = Json::Parse(EventLDBBeginnerManager::LiveEvent()->GetLDBData(true)).value();
    EXPECT_EQ(standings["ldb"].Items().size(), 20u);
    // The rank counts the whole field, 24 ahead plus one, although the list is cut to 20 entries.
    EXPECT_EQ(standings["me"]["rank"].AsInt(), 25);

    EXPECT_THAT(standings["ldb"].Items(), Each(testing::Property(&Json::Size, 6u)));

    run.Score = 1000; // level with the best of them, who stays in front
    // The parsed standings are a snapshot, so they have to be fetched again after the score
    // changes.
    standings = Json::Parse(EventLDBBeginnerManager::LiveEvent()->GetLDBData(true)).value();
    EXPECT_EQ(standings["ldb"][0]["memberID"].AsText(), "Rival0");
    EXPECT_EQ(standings["ldb"][1]["memberID"].AsText(), UserData::UserID());
    EXPECT_EQ(standings["ldb"][1]["rank"].AsInt(), 2);
    EXPECT_EQ(standings["me"]["rank"].AsInt(), 2);
}

TEST_F(LeaderboardRulesTest, OneMailForARunWhoseRewardingHasBegunWithAScore)
{
    Begin("Beginner");
    EventLDBRun& run = Run("Beginner");
    // Moving the end to a minute from now puts the run past its active phase and into rewarding,
    // where the ranking mail is due.
    run.EventEndTimestamp = TimeController::GetTimestampFromRealTime() + 60; // judging
    // The mail is looked up anew on each call by the run's EventID, so the same lambda serves
    // before and after sending.
    const auto mails = [&] { return UserEmailController::Instance->GetEmailDataFromEmailID(run.EventID); };

    EventLDBBeginnerManager::CheckAndSendRankingRewards(false);
    EXPECT_FALSE(mails()) << "no score, no mail";
    // Without a score the run is not marked as sent, which leaves the next call free to send the
    // mail.
    EXPECT_FALSE(run.IsAlreadySendRewards);

    // The points lie in the cache alone. Sending has to add them to Score first, 0 + 40, or the
    // run would still count as one without a score.
    run.ScoreCached = 40;
    EventLDBBeginnerManager::CheckAndSendRankingRewards(false);
    EXPECT_EQ(run.Score, 40);
    EXPECT_EQ(run.MilestoneScore, 0) << "the mail counts the cache for the ranking only";
    ASSERT_TRUE(mails());
    EXPECT_TRUE(run.IsAlreadySendRewards);
    EXPECT_FALSE(mails()->AttachmentList.empty()) << "every rank has a prize";
}

} // namespace
} // namespace ct

namespace ct {
namespace {

constexpr double kBillsAMinute = 2.6; // an average restaurant's pace, as the curves were drawn for

/// The shipped curves, played through a whole event, with the opponents refreshed every two minutes of it.
struct LeaderboardCurvesTest : LeaderboardRulesTest {
    std::vector<int32_t> RanksAtTheEnd(std::string_view name, const std::vector<int64_t>& playerScores)
    {
        EventLDBRun& run = Run(name);
        // The length is read before the loop, which then shifts the run's timestamps.
        const int64_t active = PhasesOf(run).ActiveSeconds();
        for (int64_t played = 0; played < active; played += 120) {
            // Start and end move back together, so the run grows 120 seconds older without
            // changing its length and the clock stays where it is. Opponents are then refreshed as
            // they would be during play.
            run.EventStartTimestamp -= 120;
            run.EventEndTimestamp -= 120;
            Family(name).ReCalculateScore(run);
        }
        std::vector<int32_t> ranks;
        for (const int64_t score : playerScores) {
            // Only the player's score changes between rankings, so several players are measured
            // against the same final field.
            run.Score = score;
            ranks.push_back(Standings::GetRank(run));
        }
        return ranks;
    }

    /// What the quest chain pays someone who plays that long on each day, doing every quest as it comes.
    static int64_t BeginnersScore(int32_t minutesADay)
    {
        const auto event = EventLDBBeginnerManager::LiveEvent();
        EventLDBRun& run = event->GetEventUserData();
        run.Score = 0;
        event->BeginQuest(EventLDBBeginnerQuestConfig::Instance->dataArray().front());
        // Three days of play: 2.6 × 60 × 3 = 468 bills for an hour a day, and 234 for half an
        // hour.
        auto bills = static_cast<int32_t>(kBillsAMinute * minutesADay * 3);
        while (bills > 0) {
            // The quest is held as a copy, since AddQuest below can complete it and move the event
            // on to the next one.
            const EventLDBBeginnerQuestData quest = event->GetDoingQuestData();
            const auto* row = EventLDBBeginnerQuestConfig::Instance->Index_QuestIndex.Find(quest.QuestIndex);
            const bool isBill = quest.QuestCode == "SERVE_TABLE";
            // A serving quest takes no more bills than it still lacks: with a Quantity of 20 and a
            // Counter of 5 it takes 15, and the rest go to later quests. Other quests advance by
            // one and cost no bills, so the loop ends only if the chain keeps coming back to
            // SERVE_TABLE.
            const int32_t count = isBill ? std::min(bills, row->Quantity - quest.Counter) : 1;
            bills -= isBill ? count : 0;
            event->AddQuest(quest.QuestCode, count);
        }
        // The score is handed over and reset to 0 in one step, so neither the next call nor the
        // ranking starts with these points.
        return std::exchange(run.Score, 0).Get();
    }
};

// An hour's play a day wins a podium place; half an hour a day lands in the middle of the thirty.
TEST_F(LeaderboardCurvesTest, BeginnersEventRanksAnActivePlayerHighAndACasualOneMidTable)
{
    Begin("Beginner");
    // Both scores are worked out before RanksAtTheEnd ages the run, while the event is still
    // active and takes quests. A braced list is evaluated from left to right, so the hour a day
    // comes first, as the matchers below expect.
    const std::vector<int64_t> scores{BeginnersScore(60), BeginnersScore(30)};
    EXPECT_THAT(RanksAtTheEnd("Beginner", scores),
        testing::ElementsAre(testing::Le(3), testing::AllOf(testing::Ge(10), testing::Le(20))))
        << scores[0] << " and " << scores[1];
}

// The seasonal map's takings, from the economy's own pace (tools/balance/event_map.py): 240 minutes of play over
// the four days, and 120.
TEST_F(LeaderboardCurvesTest, SeasonalEventRanksAnActivePlayerHighAndACasualOneMidTable)
{
    Begin("Xmas24");
    // Ranks are checked as ranges and not as exact places, since each opponent has a Scale of its
    // own between 1 and 10.
    EXPECT_THAT(RanksAtTheEnd("Xmas24", {301'160, 107'428}),
        testing::ElementsAre(testing::Le(3), testing::AllOf(testing::Ge(10), testing::Le(20))));
}

} // namespace
} // namespace ct
