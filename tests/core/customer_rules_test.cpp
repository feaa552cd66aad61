/*
 * Swaps in short tables to check who may be drawn as a guest and what a video pays, and follows a
 * quest visitor through the user's record. The drawing tests gather the names from 30 calls in a
 * set, so the order and frequency of the draws do not matter. The other tests change the user's
 * records between calls, because the rules read them anew.
 */
#include "config/customer_tables.h"
#include "core/rules/game_data_customer.h"
#include "core/wallet_test.h"
#include "data/guest_records.h"
#include "data/world_map_records.h"

#include <set>

namespace ct {
namespace {

using CustomerRules = WalletTest;

TEST_F(CustomerRules, OnlyTheCitysOwnPeopleCome)
{
    const std::string header
        = "WorldMapResourceConfig\nDummy,ResourceGroup,ResourceType,TotalSlots\nstring,string,string,int\n";
    // A row counts when its group is Customer and it has slots: Opal has none and Ziggy is Staff,
    // so Lola and Hank remain. With nobody left, the first customer of the configuration comes
    // instead.
    const std::pair<std::string, std::set<std::string>> cases[] = {
        {"1,Customer,NPC_Lola,1\n2,Customer,NPC_Hank,1\n3,Customer,NPC_Opal,0\n4,Staff,NPC_Ziggy,1\n",
            {"NPC_Lola", "NPC_Hank"}},
        {"1,Customer,NPC_Opal,0\n", {CustomerConfigs::Instance->dataArray().front()->CustomerName}},
    };
    for (const auto& [rows, expected] : cases) {
        UseTable(header + rows);
        std::set<std::string> seen;
        for (int guest = 0; guest < 30; ++guest)
            seen.insert(GameData::Customer().GenerateCustomerConfig()->CustomerName);
        EXPECT_EQ(seen, expected);
    }
}

TEST_F(CustomerRules, AGroupIsMadeOfDifferentPeopleWhileTheCityHasThem)
{
    UseTable("WorldMapResourceConfig\nDummy,ResourceGroup,ResourceType,TotalSlots\nstring,string,string,int\n"
             "1,Customer,NPC_Lola,1\n2,Customer,NPC_Hank,1\n");
    // These are the people to avoid. Barring Lola leaves Hank, but barring both would leave
    // nobody, so then the bar is dropped and both may come.
    const std::vector<std::string> lola{"NPC_Lola"};
    const std::vector<std::string> both{"NPC_Lola", "NPC_Hank"};
    std::set<std::string> withLola, withBoth;
    for (int guest = 0; guest < 30; ++guest) {
        withLola.insert(GameData::Customer().GenerateCustomerConfig(lola)->CustomerName);
        withBoth.insert(GameData::Customer().GenerateCustomerConfig(both)->CustomerName);
    }
    EXPECT_EQ(withLola, std::set<std::string>{"NPC_Hank"});
    EXPECT_EQ(withBoth, (std::set<std::string>{"NPC_Lola", "NPC_Hank"}));
}

TEST_F(CustomerRules, AQuestVisitorIsSomeoneMetAndStaysUntilDone)
{
    const GameDataCustomer& rules = GameData::Customer();
    rules.CollectCustomer("TutorialQuest");
    EXPECT_FALSE(rules.GetCustomerVisitorQuestData());

    rules.CollectCustomer("NPC_Hank");
    VisitorQuestData* quest = rules.GetCustomerVisitorQuestData();
    ASSERT_EQ(quest, &UserData::VisitorQuestData());
    EXPECT_TRUE(rules.GetVisitorQuestGroup(quest->ChainQuestID, quest->ChainStep));

    // The pointer leads into the user's own record, so the next call must hand back the running
    // quest at step 2 instead of starting another.
    quest->ChainStep = 2;
    EXPECT_EQ(rules.GetCustomerVisitorQuestData()->ChainStep, 2);
    EXPECT_EQ(rules.GetCustomerVisitorQuestDataTutorial()->VisitorName, "NPC_Hank");
}

TEST_F(CustomerRules, TheFirstStagesHaveTheirOwnRewardsForVideos)
{
    // Level 2 reads group 12 at Stage3 of NewYork, but group 2 at Stage4 or in Venice. The amounts
    // equal the group numbers, so they show which group was used.
    UseTable("VisitorWatchAdsRewardConfig\nDummy,AdsLevelGroup,ResourceGroup,ResourceName,ResourceValue\n"
             "int,string,string,string,string\n1,2,Consumables,Cash,2\n2,12,Consumables,Cash,12\n");
    for (const auto& [city, stage, cash] :
        {std::tuple{"NewYork", "Stage3", 12}, {"NewYork", "Stage4", 2}, {"Venice", "Stage1", 2}}) {
        UserData::WorldMapDataMain().CurrentMapName = city;
        UserData::WorldMapDataMain().CurrentStageName = stage;
        EXPECT_THAT(GameData::Customer().VisitorWatchAdsRewardListWithLevel(2),
            testing::ElementsAre(GeneralResourceData(Cash, cash)));
    }
    EXPECT_TRUE(GameData::Customer().VisitorWatchAdsRewardListWithLevel(3).empty());
}

} // namespace
} // namespace ct
