/*
 * Checks the rules of the beginner pass and how its saves are carried over. The first half drives
 * an EventBeginnerInstance over a small made-up table and a record held by the test, so progress,
 * claims and the end of the event can be read from that record. The second half runs the real
 * game: it stages or writes older saves, relaunches, and asks the manager what is live. Time moves
 * by Away, and the relaunch is what triggers the carrying over.
 */
#include "config/event_tables.h"
#include "core/clock/time_controller.h"
#include "core/utils/main_game_utils.h"
#include "data/user_data.h"
#include "events/beginner_pass/event_beginner_manager.h"
#include "progression/quests/main_game_progression_quest.h"
#include "support/rules_test.h"

namespace ct {
namespace {

using Manager = EventBeginnerManager;
using enum EVENT_BEGINNER_QUEST_CODE;
// Names for the second argument of the claim calls, which picks the free or the paid line.
constexpr bool kFree = true;
constexpr bool kPaid = false;
constexpr int64_t kDay = 86'400;

int64_t Now()
{
    return TimeController::GetTimestampFromRealTime();
}

/// Three milestones over a made-up ladder, and a record that has just begun.
struct BeginnerPassTest : RulesTest {
    void SetUp() override
    {
        RulesTest::SetUp();
        // Milestone 1 asks for 2 of SERVE_TABLE, milestone 2 for 1 of DEVELOP_MENU, milestone 3
        // for 3 of SERVE_TABLE. The first and last share a code, so a count that went to the wrong
        // one would show.
        UseTable("EventBeginnerConfig",
            "MilestoneID:int QuestCode Quantity:int LocalizeString FreeResourceGroup FreeResourceName "
            "FreeResourceValue PaidResourceGroup PaidResourceName PaidResourceValue",
            {"1 SERVE_TABLE 2 - Consumables Diamond 1 Consumables Diamond 10",
                "2 DEVELOP_MENU 1 - Consumables Diamond 2 Consumables Diamond 20",
                "3 SERVE_TABLE 3 - Consumables Diamond 3 Consumables Diamond 30"});
        // 604800 seconds are 7 days, the length that the tests of its end rely on.
        UseTable("EventBeginnerSingleParamsConfig", "Param ValueInt:int ValueString",
            {"TotalTimeInSecs 604800 -", "EventName 0 WelcomeEvent"});
        record = std::make_shared<EventBeginnerDataV2>();
        record->EventID = "WelcomeEvent";
        record->DoingMilestoneID = 1;
        record->EventStartTimestamp = Now();
        for (const char* code : {"SERVE_TABLE", "DEVELOP_MENU", "SERVE_TABLE"}) {
            EventBeginnerMilestoneDataV2& milestone = record->MilestoneList.Add();
            // The size is taken after adding, so the ids run 1, 2, 3 like the table's.
            milestone.MilestoneID = static_cast<int32_t>(record->MilestoneList.size());
            milestone.QuestCode = code;
        }
    }

    // Ids start at 1 and the list at 0. An id outside the list throws.
    int32_t Counter(int32_t milestoneID) const { return record->MilestoneList.at(milestoneID - 1)->Counter; }

    std::shared_ptr<EventBeginnerDataV2> record;
};

TEST_F(BeginnerPassTest, OnlyTheDoingMilestoneCountsAndItsSurplusStaysWithIt)
{
    EventBeginnerInstance pass(record);
    pass.AddQuest(DEVELOP_MENU, 5);
    EXPECT_EQ(Counter(2), 0) << "a later milestone's code does not count yet";
    // Nothing and less than nothing leave the counter alone, so progress cannot be taken back.
    pass.AddQuest(SERVE_TABLE, 0);
    pass.AddQuest(SERVE_TABLE, -3);
    EXPECT_EQ(Counter(1), 0);

    // Five where two are needed: the milestone keeps all 5 and the next becomes the doing one. The
    // surplus of 3 does not go on to milestone 3, which has the same code.
    pass.AddQuest(SERVE_TABLE, 5);
    EXPECT_EQ(Counter(1), 5);
    EXPECT_EQ(pass.GetDoingMilestoneID(), 2);
    EXPECT_EQ(Counter(2), 0);

    pass.AddQuest("DEVELOP_MENU", 1);
    pass.AddQuest(SERVE_TABLE, 3);
    // One past the last id means that the ladder is done, which is why there is no doing milestone
    // to return.
    EXPECT_EQ(pass.GetDoingMilestoneID(), 4);
    EXPECT_TRUE(pass.IsDoingDoneAllQuest());
    EXPECT_EQ(pass.GetDoingMilestoneData(), nullptr);
    pass.AddQuest(SERVE_TABLE, 3);
    EXPECT_EQ(Counter(3), 3) << "all are done";
}

TEST_F(BeginnerPassTest, ThePaidLineWantsThePassAndNoIdOutsideTheLadderClaims)
{
    EventBeginnerInstance pass(record);
    pass.AddQuest(SERVE_TABLE, 2);
    // -1 and 0 lie before the ladder, 2 and 3 are not reached yet, and 4 lies behind its end.
    for (const int32_t id : {-1, 0, 2, 3, 4}) {
        EXPECT_FALSE(pass.CanClaimRewards(id, kFree)) << id;
        EXPECT_FALSE(pass.IsCompleteQuestPaid(id)) << id;
    }
    EXPECT_TRUE(pass.CanClaimRewards(1, kFree));
    EXPECT_FALSE(pass.CanClaimRewards(1, kPaid));
    EXPECT_TRUE(pass.IsCompleteQuestPaid(1)) << "reached, so the screen offers the pass";
    // The free reward of milestone 1 is enough for this.
    EXPECT_TRUE(pass.HasRewardsToClaim());

    pass.ClaimItems(1, kFree);
    pass.ClaimItems(1, kPaid);
    EXPECT_FALSE(pass.HasRewardsToClaim());
    EXPECT_FALSE(pass.IsMilestoneAlreadyClaimed(1, kPaid)) << "without the pass nothing paid counts as claimed";
    // Buying the pass brings out the paid claim made above, which was not admitted while the pass
    // was missing.
    pass.PurchaseBattlePassSuccess();
    EXPECT_TRUE(pass.IsMilestoneAlreadyClaimed(1, kPaid));
}

TEST_F(BeginnerPassTest, WithoutThePassItRunsUntilItsTimeIsUpAndRecordsItsScheduledEnd)
{
    EventBeginnerInstance pass(record);
    pass.AddQuest(SERVE_TABLE, 2);
    pass.AddQuest(DEVELOP_MENU, 1);
    pass.AddQuest(SERVE_TABLE, 3);
    // The free line is claimed to the end, but the paid one is still open. The event therefore
    // goes on, so that the pass can still be bought.
    for (const int32_t id : {1, 2, 3})
        pass.ClaimItems(id, kFree);
    EXPECT_EQ(pass.GetEventStatus(), EVENT_STATUS::EVENT_ACTIVATING);
    EXPECT_FALSE(pass.CanFinishEvent());

    // Worked out from the start before the clock moves. The event ends after 7 days, and the
    // player comes back on the 8th.
    const int64_t scheduledEnd = record->EventStartTimestamp + 7 * kDay;
    game.Away(8 * kDay);
    EXPECT_EQ(pass.GetEventStatus(), EVENT_STATUS::EVENT_EXPIRED);
    EXPECT_LT(pass.GetRemainSeconds(), 0);
    ASSERT_TRUE(pass.CanFinishEvent());
    pass.ProcessEventFinished();
    // The end is when the time ran out, not when somebody noticed, a day later.
    EXPECT_EQ(record->EventCompletedTimestamp, scheduledEnd);
    EXPECT_TRUE(record->IsExpired);
    game.Away(kDay);
    // Finishing again a day later must not move the recorded end.
    pass.ProcessEventFinished();
    EXPECT_EQ(record->EventCompletedTimestamp, scheduledEnd);
    EXPECT_FALSE(pass.IsLive());
}

TEST_F(BeginnerPassTest, EveryRewardClaimedCompletesItEarly)
{
    EventBeginnerInstance pass(record);
    // With the pass, both lines have to be claimed before the event counts as complete.
    pass.PurchaseBattlePassSuccess();
    pass.AddQuest(SERVE_TABLE, 2);
    pass.AddQuest(DEVELOP_MENU, 1);
    pass.AddQuest(SERVE_TABLE, 3);
    for (const int32_t id : {1, 2, 3}) {
        EXPECT_TRUE(pass.CanClaimRewards(id, kPaid)) << id;
        pass.ClaimItems(id, kFree);
        pass.ClaimItems(id, kPaid);
    }
    EXPECT_EQ(pass.GetEventStatus(), EVENT_STATUS::EVENT_COMPLETE);
    EXPECT_TRUE(pass.CanFinishEvent());
    pass.ProcessEventFinished();
    // Completed ahead of time, so the end is the present moment and not the scheduled one.
    EXPECT_EQ(record->EventCompletedTimestamp, Now());
}

TEST_F(BeginnerPassTest, WithoutARecordEveryAnswerIsNeutral)
{
    // No record at all. Questions get a neutral answer, with -1 for the time left, and the three
    // actions below must do nothing and not fail.
    EventBeginnerInstance pass;
    EXPECT_FALSE(pass.IsLive());
    EXPECT_EQ(pass.GetRemainSeconds(), -1);
    EXPECT_EQ(pass.GetEventStatus(), EVENT_STATUS::UNKNOWN);
    EXPECT_FALSE(pass.HasRewardsToClaim());
    EXPECT_FALSE(pass.CanFinishEvent());
    pass.AddQuest(SERVE_TABLE, 1);
    pass.ClaimItems(1, kFree);
    pass.ProcessEventFinished();
    // The name comes from the parameter table, so it is there even without a record.
    EXPECT_EQ(pass.GetEventName(), "WelcomeEvent");
}

/// The real game with its own pass, over saves of the older forms.
struct BeginnerPassSavesTest : GameTest {
    // Saves before starting again, since the new launch reads its records from the save and would
    // otherwise miss what the test has just written.
    void Relaunch()
    {
        MainGame::Utils().SaveGame(true);
        game.Relaunch();
        game.WaitForRestaurant();
    }

    // Puts a record of the older general kind into the save: pass bought, at milestone 2, with two
    // milestones counted. A `completed` of 0 stands for an event that has not finished.
    static EventData& OldRecord(std::string_view key, int64_t start, int64_t completed)
    {
        EventData& old = UserData::EventGeneralData().EventDataDict.Set(key, EventData{});
        old.EventID = std::string(key);
        old.DoingMilestoneID = 2;
        old.IsAlreadyPurchasedBattlePass = true;
        old.EventStartTimestamp = start;
        old.EventCompletedTimestamp = completed;
        for (const char* code : {"SERVE_TABLE", "DEVELOP_MENU"})
            old.MilestoneList.Add({.MilestoneID = 1, .QuestCode = code, .Counter = 4});
        return old;
    }

    // Asks anew each time, because a relaunch replaces the records. A reference taken before one
    // must not be used after it.
    static const EventBeginnerUserDataV2& Saved() { return UserData::EventBeginnerUserDataV2(); }
};

TEST_F(BeginnerPassSavesTest, ANewPlayerNeverGetsAPassUnlessTheGeneratorIsAsked)
{
    EXPECT_FALSE(Manager::CheckHasEventData());
    Stage("open");
    // Opens the gate, so that the missing pass below cannot be put down to the player's progress.
    MainGame::ProgressionQuest().SetQuestStateWithQuestName("UNLOCK_STAIRS_FLOWER", GENERAL_QUEST_STATE::REWARDED);
    ASSERT_TRUE(MainGame::ProgressionQuest().IsFinishQuestForEventBeginner()) << "past the gate that events wait for";
    game.Away(30 * kDay);
    Relaunch();
    EXPECT_TRUE(Manager::LiveEvent()) << "the live instance exists, empty";
    EXPECT_FALSE(Manager::HasEventLive());
    EXPECT_FALSE(Manager::CheckHasEventData());
    // -1 as long as no event has ended.
    EXPECT_EQ(Manager::GetLastTimestampEventExpire(), -1);
    EXPECT_EQ(Manager::GetEventStatusFromEventID("WelcomeEvent"), EVENT_STATUS::EVENT_NOT_START);

    // The one call here that makes a pass. It returns the new record, or null while an event is
    // running.
    const EventBeginnerDataV2* made = Manager::CheckAndGenerateNewEvent();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->EventID, "WelcomeEvent");
    EXPECT_EQ(made->MilestoneList.size(), 12U) << "one entry a row of its own table";
    EXPECT_TRUE(Manager::HasEventLive());
    EXPECT_EQ(Manager::CheckAndGenerateNewEvent(), nullptr) << "one is running";
}

TEST_F(BeginnerPassSavesTest, TheRemoteListFollowsThePlayersGroup)
{
    // A launch replaces the saved records, so the group is looked up afresh each time.
    const auto group = [] { return UserData::EventBeginnerUserDataV2().UserABTestJson; };
    // Asking this also settles the player's group and writes it to the save, which the next line
    // reads.
    EXPECT_TRUE(Manager::IsEventInJson("WelcomeEvent"));
    EXPECT_EQ(group(), "[BeachParty24,Aloha24]") << "nothing listed has run, so the default group";

    Stage("old-welcome-pass");
    // An empty group makes the next call choose again, now with an old pass in the save.
    UserData::EventBeginnerUserDataV2().UserABTestJson = "";
    Manager::GetABTestEventBeginner();
    EXPECT_EQ(group(), "EventBeginner") << "a listed pass has run";

    UserData::EventBeginnerUserDataV2().UserABTestJson = "EventBeginnerV2";
    // A group that is already set is kept, even though the old pass would lead to another one.
    EXPECT_FALSE(Manager::GetABTestEventBeginner().empty());
    EXPECT_EQ(group(), "EventBeginnerV2");
}

TEST_F(BeginnerPassSavesTest, GeneralEventsMoveOnceAndTheUnfinishedOneRuns)
{
    const int64_t now = Now();
    // Spring ended two days ago. WelcomeEvent began yesterday and has no end yet, so it is the one
    // to go on.
    OldRecord("Spring", now - 9 * kDay, now - 2 * kDay);
    OldRecord("WelcomeEvent", now - kDay, 0);
    UserData::EventGeneralData().CurrentEvent = "WelcomeEvent";
    UserData::EventGeneralData().WasFocusEvent = false;
    Relaunch();

    ASSERT_EQ(Saved().EventDataDict.size(), 2U);
    const EventBeginnerDataV2& spring = Saved().EventDataDict.At("Spring");
    EXPECT_TRUE(spring.IsExpired) << "its end is past";
    EXPECT_TRUE(spring.IsAlreadyPurchasedEventPass);
    EXPECT_EQ(spring.MilestoneList.at(1)->QuestCode, "DEVELOP_MENU");
    EXPECT_EQ(Saved().CurrentEventID, "WelcomeEvent");
    EXPECT_TRUE(Manager::CanTutorialFocus()) << "its banner was never pointed out";
    EXPECT_EQ(Manager::GetLastTimestampEventExpire(), now - 2 * kDay);

    ASSERT_TRUE(Manager::HasEventLive());
    EXPECT_EQ(Manager::LiveEvent()->GetEventName(), "WelcomeEvent") << "its own tables were laid over";
    // 7 days less the one already gone. The 60 seconds allow for the time that passed since `now`
    // was taken.
    EXPECT_NEAR(Manager::LiveEvent()->GetRemainSeconds(), 6 * kDay, 60);

    // A change to the old record after the move. Were the records moved again at launch, the new
    // one would show 5 instead of 2.
    UserData::EventGeneralData().EventDataDict.At("Spring").DoingMilestoneID = 5;
    Relaunch();
    EXPECT_EQ(Saved().EventDataDict.At("Spring").DoingMilestoneID, 2) << "moved once only";
}

TEST_F(BeginnerPassSavesTest, TheFirstVersionPassRunsToItsEndAndStaysFinished)
{
    Stage("open");
    Stage("old-welcome-pass", "2");
    ASSERT_TRUE(Manager::HasEventLive());
    EXPECT_EQ(Saved().CurrentEventID, "WelcomeEvent");
    EXPECT_FALSE(Manager::CanTutorialFocus()) << "the first version had pointed it out already";
    // Taken while the event is live, since afterwards there is no live event to ask for its start.
    const int64_t end = Manager::LiveEvent()->GetEventStartTimestamp() + 7 * kDay;
    EXPECT_EQ(Manager::GetEventIDListContainsResource("Penny_WelcomeEvent"), std::vector<std::string>{"WelcomeEvent"});

    game.Away(8 * kDay);
    // Coming back late is not enough: the countdown has to run for some frames before it ends the
    // event.
    game.Step(3);
    EXPECT_FALSE(Manager::HasEventLive()) << "its countdown finished it";
    EXPECT_TRUE(Saved().CurrentEventID.empty());
    EXPECT_TRUE(Manager::IsEventAlreadyExpired("WelcomeEvent"));
    // The scheduled end again, although the event was finished a day later.
    EXPECT_EQ(Manager::GetLastTimestampEventExpire(), end);

    Relaunch();
    EXPECT_FALSE(Manager::HasEventLive()) << "not brought back from the first version's record";
    EXPECT_EQ(Saved().EventDataDict.size(), 1U);
}

TEST_F(BeginnerPassSavesTest, ARunningIdWithoutARecordIsEmptied)
{
    // The id of an event for which the save holds no record. The launch clears it, so nothing goes
    // live under it.
    UserData::EventBeginnerUserDataV2().CurrentEventID = "Gone";
    Relaunch();
    EXPECT_TRUE(Saved().CurrentEventID.empty());
    EXPECT_FALSE(Manager::HasEventLive());
}

} // namespace
} // namespace ct
