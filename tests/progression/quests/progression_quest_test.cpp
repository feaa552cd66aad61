/*
 * Runs the chain of progression quests against small tables that each test supplies, and checks
 * counting, claiming, ownership goals, the repair of a saved chain and the endless quests that
 * follow it. UseChain swaps the tables, empties the saved records and has the chain generated
 * anew, in that order, since generation reads the tables and keeps some old records. Tests then
 * report progress by code and claim through the current quest's name and rewards. The records are
 * the live user data, so a test can also write a save by hand.
 */
#include "core/rules/game_data_facility.h"
#include "data/quest_records.h"
#include "data/user_data.h"
#include "progression/quests/main_game_progression_quest.h"
#include "support/rules_test.h"

namespace ct {
namespace {

using testing::ElementsAre;
using enum PROGRESS_QUEST_CODE;

struct ProgressionQuestTest : RulesTest {
    static MainGameProgressionQuest& Quests() { return MainGame::ProgressionQuest(); }
    static RecordMap<GeneralOneQuestData>& Chain() { return UserData::QuestUserData().ProgressionQuest; }

    static void UseChain(std::vector<std::string_view> rows)
    {
        UseTable("ProgressionQuestConfig", "QuestName CodeName Quantity:int QuestNameParam", std::move(rows));
        // Only First and Second have a reward row here, and the amounts differ, so the cash held
        // afterwards tells which quest was paid.
        UseTable("ProgressionQuestRewardConfig", "QuestName ResourceGroup ResourceName ResourceValue",
            {"First Consumables Cash 100", "Second Consumables Cash 5000"});
        Chain().Clear();
        Quests().CheckAndGenerateNewQuest();
    }

    /// As the screens do it.
    static bool Claim()
    {
        return Quests().ProcessClaimReward(Quests().GetCurrentQuestName(), Quests().GetCurrentQuestRewards());
    }
};

TEST_F(ProgressionQuestTest, StrictCodesCountOnlyForTheCurrentQuestAndCountersSaturate)
{
    // BILL counts only while its quest is current, so Second stays at 0 behind First.
    // UPGRADE_SERVICE_RATING gathers progress early: Third reaches 10, past its quantity of 9, yet
    // raises no completion because it is not the current quest.
    UseChain({"First INCREASE_PROFIT 9 -", "Second BILL 1 -", "Third UPGRADE_SERVICE_RATING 9 -"});
    Object listener;
    int completions = 0;
    Quests().RegisterActionQuestComplete(&listener, [&] { ++completions; });

    Quests().AddProgressionQuestCounter(BILL, 1);
    Quests().AddProgressionQuestCounter(UPGRADE_SERVICE_RATING, 10);
    EXPECT_EQ(Chain().At("Second").Counter, 0);
    EXPECT_EQ(Chain().At("Third").Counter, 10);
    EXPECT_EQ(completions, 0);

    // Three billion does not fit the 32-bit counter, which must stop at INT32_MAX instead of
    // wrapping to a negative number.
    Quests().AddProgressionQuestCounter(INCREASE_PROFIT, 3'000'000'000);
    EXPECT_EQ(Chain().At("First").Counter, INT32_MAX);
    EXPECT_EQ(completions, 1);
}

TEST_F(ProgressionQuestTest, OnlyTheCurrentQuestIsPaidAndOnlyWhenComplete)
{
    UseChain({"First BILL 2 -", "Second BILL 1 -"});
    Quests().AddProgressionQuestCounter(BILL, 1);
    EXPECT_FALSE(Claim());
    Quests().AddProgressionQuestCounter(BILL, 1);
    const auto rewards = Quests().GetCurrentQuestRewards();
    // First is complete but unclaimed, so it is still current and a claim in the name of Second is
    // refused.
    EXPECT_FALSE(Quests().ProcessClaimReward("Second", rewards));

    EXPECT_TRUE(Claim());
    EXPECT_FALSE(Claim());
    // The rewards were copied before the claim, so this replays a request that was valid a moment
    // ago.
    EXPECT_FALSE(Quests().ProcessClaimReward("First", rewards));
    EXPECT_EQ(Held("Cash"), 100);
    EXPECT_TRUE(Quests().IsFinishQuestName("First"));
    EXPECT_EQ(Quests().GetCurrentQuestName(), "Second");
}

TEST_F(ProgressionQuestTest, OwnershipCompletesAQuestForAsLongAsItLastsAndTheCatWaitsForItsGift)
{
    // With nothing waiting here, the cat quest is passed over although it heads the chain, and
    // Table becomes current. Setting the value to 5 at the end makes Cat current again.
    Resources().GetStorage().TablesServedReward = 0;
    UseChain({"Cat CLAIM_CAT_REWARD 1 -", "Table UNLOCK_FACILITY 1 HallTable1_01#10102"});
    EXPECT_THAT(Quests().GetParamProgressionQuest(*Quests().GetCurrentQuestDataConfig()),
        ElementsAre(testing::EndsWith("  #2")));
    // The same table without the suffix is another slot and does not meet the goal.
    GameData::Facility().CollectFacility("HallTable1", "HallTable1_01");
    EXPECT_FALSE(Quests().CheckCurrentQuestCompleted());
    GameData::Facility().CollectFacility("HallTable1", "HallTable1_01#10102");
    EXPECT_TRUE(Quests().CheckCurrentQuestCompleted());
    // Completion is worked out from what is owned at the moment, not remembered, so emptying the
    // owners undoes it.
    Restaurant().FacilityOwnerSlotDict.Clear();
    EXPECT_FALSE(Quests().CheckCurrentQuestCompleted());

    Resources().GetStorage().TablesServedReward = 5;
    EXPECT_EQ(Quests().GetCurrentQuestName(), "Cat");
}

TEST_F(ProgressionQuestTest, ASavedChainFollowsTheTableAndKeepsWhatWasEarned)
{
    UseChain({"GRAND_NEW_OPEN BILL 1 -", "Sofa_VIP1 BILL 1 -", "Kept BILL 9 -"});
    Chain().Clear();
    const auto save = [](const char* name, GENERAL_QUEST_STATE state) {
        // Records are saved under running numbers, "0" to "3", while the repaired chain is keyed
        // by quest name.
        GeneralOneQuestData& quest = Chain().GetOrAdd(std::to_string(Chain().size()));
        quest.QuestName = name;
        quest.QuestState = state;
        quest.Counter = 4;
    };
    save("SWEEP_OUTSIDE", GENERAL_QUEST_STATE::REWARDED);
    save("Stale", GENERAL_QUEST_STATE::IN_PROGRESS);
    save("", GENERAL_QUEST_STATE::REWARDED);
    save("Kept", GENERAL_QUEST_STATE::IN_PROGRESS);

    Quests().CheckAndGenerateNewQuest();
    // Stale is dropped, being unfinished and absent from the table, and so is the nameless record.
    // SWEEP_OUTSIDE is absent too but stays because it was rewarded. Sofa_VIP1 is held back until
    // its facility is owned. GRAND_NEW_OPEN counts as finished although the save had no record of
    // it.
    EXPECT_THAT(Chain().Keys(), ElementsAre("GRAND_NEW_OPEN", "Kept", "SWEEP_OUTSIDE"));
    EXPECT_TRUE(Quests().IsFinishQuestName("GRAND_NEW_OPEN"));
    EXPECT_EQ(Chain().At("Kept").Counter, 4);

    // Owning the facility lets Sofa_VIP1 in, and it becomes current ahead of Kept, as in the
    // table.
    GameData::Facility().CollectFacility("VIP1ChairTable", "VIP1ChairTable_01");
    Quests().CheckAndGenerateNewQuest();
    EXPECT_EQ(Quests().GetCurrentQuestName(), "Sofa_VIP1");
}

TEST_F(ProgressionQuestTest, EndlessGroupsAreDrawnAgainAndWithoutAnyThereIsNoQuest)
{
    UseChain({});
    // Rush is the only group with a weight, so the row under Other can never be drawn.
    UseTable("ProgressionQuestEndlessConfig", "QuestGroupName Weight:int", {"Rush 1"});
    UseTable("ProgressionQuestEndlessGroupConfig", "QuestGroup QuestName CodeName Quantity:int RewardID",
        {"Rush Bill_10 BILL 2 Tip", "Rush Bill_1 BILL 2 Tip", "Other Bill_10 BILL 2 Tip"});
    UseTable("ProgressionQuestEndlessRewardConfig", "RewardID ResourceGroup ResourceName ResourceValue",
        {"Tip Consumables Cash 7"});
    // The group's two quests come in table order and then the group is drawn again. Each round
    // needs two bills, so the refused claim after the first bill shows that the counter starts
    // from zero, also when Bill_10 returns. Three rewards of 7 make 21.
    for (const char* name : {"Bill_10", "Bill_1", "Bill_10"}) {
        EXPECT_EQ(Quests().GetCurrentQuestName(), name);
        Quests().AddProgressionQuestCounter(BILL, 1);
        EXPECT_FALSE(Claim());
        Quests().AddProgressionQuestCounter(BILL, 1);
        EXPECT_TRUE(Claim());
    }
    EXPECT_EQ(Held("Cash"), 21);

    // The first pass leaves Rush with a weight but no quests; the second removes the weights as
    // well. Both must give an empty name and refuse the claim.
    for (const char* table : {"ProgressionQuestEndlessGroupConfig", "ProgressionQuestEndlessConfig"}) {
        UseTable(table, "QuestGroupName", {});
        EXPECT_EQ(Quests().GetCurrentQuestName(), "");
        EXPECT_FALSE(Claim());
    }
}

} // namespace
} // namespace ct
