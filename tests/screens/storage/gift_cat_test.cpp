/*
 * Checks the cat that writes chats over time and brings finds with them. GiftCatData holds three
 * lists that work together: the chats, what was found today, which the daily caps are measured
 * against, and the basket, which outlives the day until the player collects it. Finds are stored
 * as "group|name|amount" strings, and amounts of the same resource are added up in one entry. Most
 * tests replace the reward table with a few rows, fill the lists by hand, call GiftCat directly
 * and compare the lists; the last one goes through the popups.
 */
#include "core/clock/time_controller.h"
#include "data/guest_records.h"
#include "data/user_data.h"
#include "screens/storage/cat/gift_cat.h"
#include "support/rules_test.h"

namespace ct {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class GiftCatTest : public RulesTest {
protected:
    // Returns the live save data by reference, so what a test writes here is what GiftCat reads.
    static GiftCatData& Cat() { return UserData::GiftCatData(); }
};

TEST_F(GiftCatTest, FindsStopAtTheDaysCapAndKeepToTheirOwnNames)
{
    // A brings 2 at a time up to 4 a day, so it is found twice. B has a cap of 0 and is still
    // found once, for its full 5.
    UseTable("GiftCatRewardConfig", "RewardID Priority:int MaxPerDay:int ResourceGroup ResourceName ResourceValue",
        {"A 3 4 ResourceStorage FlavorOil01 2", "B 1 0 Consumables Oil 5"});
    // The braces of this saved entry are dropped when the finds are added to it: 1 in the basket
    // and 4 found today make 5.
    Cat().RewardTotalList = {"{ResourceStorage|FlavorOil01|1}"};
    for (int time = 0; time < 200; ++time)
        GiftCat::CreateNewChat(time);
    EXPECT_THAT(Cat().RewardInDayList, UnorderedElementsAre("ResourceStorage|FlavorOil01|4", "Consumables|Oil|5"));
    EXPECT_THAT(Cat().RewardTotalList, ElementsAre("ResourceStorage|FlavorOil01|5", "Consumables|Oil|5"));
    // Of the 200 chats just the newest rows are kept, so the one written at time 199 is at the
    // back.
    ASSERT_EQ(Cat().ChatDataList.size(), GiftCat::MAX_ROW_CHAT);
    EXPECT_EQ(Cat().ChatDataList.back()->ChatTimestamp, 199);
}

TEST_F(GiftCatTest, ANewDayIsCaughtUpFromMidnightAndKeepsTheBasket)
{
    Cat().RewardTotalList = {"General|Boosters|1"};
    Cat().RewardInDayList = {"General|Boosters|1"};
    const int64_t day = 86400;
    // Lands at noon of the next day whatever the time is now. At 10:00, which is 36000 seconds
    // into the day, the jump is 86400 + 43200 - 36000 = 93600 seconds, or 26 hours. Noon leaves
    // half a day of chats to catch up on and keeps the checks far from midnight.
    game.Relaunch(static_cast<double>(day + day / 2 - TimeController::GetTimestampFromRealTime() % day));
    game.WaitForRestaurant();

    const int64_t now = TimeController::GetTimestampFromRealTime();
    EXPECT_GE(GiftCat::ProcessGiftCat(), 0);
    ASSERT_GT(Cat().ChatDataList.size(), 5u);
    EXPECT_GT(Cat().ChatDataList.front()->ChatTimestamp, now - now % day);
    EXPECT_LT(Cat().ChatDataList.back()->ChatTimestamp, now);
    EXPECT_EQ(Cat().RewardTotalList.front(), "General|Boosters|1");
    EXPECT_THAT(Cat().RewardInDayList, testing::Not(testing::Contains("General|Boosters|1")));
}

TEST_F(GiftCatTest, DaysAwayFillTheBasketWithTheDailyCapsBeyondTheFirstDay)
{
    // B and C both bring oil, and B's cap of 6 is no multiple of its 5, which shows whether caps
    // are counted whole.
    UseTable("GiftCatRewardConfig", "RewardID Priority:int MaxPerDay:int ResourceGroup ResourceName ResourceValue",
        {"A 3 4 ResourceStorage FlavorOil01 2", "B 1 6 Consumables Oil 5", "C 1 2 Consumables Oil 1"});
    Cat().RewardTotalList = {"ResourceStorage|FlavorOil01|1"};
    Cat().RewardInDayList = {"Consumables|Oil|5"};
    Cat().ChatDataList.Add().ChatContentCode = "CatChatHello";

    // One day away adds nothing to the basket, but still clears the chats and the day's tally.
    GiftCat::CollectOfflineReward(1);
    EXPECT_THAT(Cat().RewardTotalList, ElementsAre("ResourceStorage|FlavorOil01|1"));
    EXPECT_TRUE(Cat().ChatDataList.empty());
    EXPECT_TRUE(Cat().RewardInDayList.empty());

    // Three days away pay for two. Flavour oil gets 2 * 4 on top of the 1 already there, which
    // makes 9; oil gets 2 * (6 + 2) = 16.
    GiftCat::CollectOfflineReward(3);
    EXPECT_THAT(Cat().RewardTotalList, ElementsAre("ResourceStorage|FlavorOil01|9", "Consumables|Oil|16"));
}

TEST_F(GiftCatTest, ChatsComeTenSecondsApartAtTheLeastWhateverTheTuning)
{
    UseTable(
        "ConfigSingleParams", "Type ValueInt:int", {"GiftCatChatRandomMinSeconds 0", "GiftCatChatRandomMaxSeconds 5"});
    const int64_t now = TimeController::GetTimestampFromRealTime();
    // Marks today as already begun, so that the chat below is continued and not replaced by a new
    // day's.
    Cat().GiftCatDay = TimeController::GetTotalDaysTimestampFromRealTime_UTC();
    Cat().ChatDataList.clear();
    // From 95 seconds ago, chats ten seconds apart fall at 85, 75 and so on down to 5 seconds ago.
    // That is nine new ones beside the first, and the next is due in 5 seconds.
    Cat().ChatDataList.Add().ChatTimestamp = now - 95;

    EXPECT_EQ(GiftCat::ProcessGiftCat(), 5);
    ASSERT_EQ(Cat().ChatDataList.size(), 10u);
    for (size_t i = 1; i < Cat().ChatDataList.size(); ++i)
        EXPECT_EQ(Cat().ChatDataList[i]->ChatTimestamp - Cat().ChatDataList[i - 1]->ChatTimestamp, 10);
}

TEST_F(GiftCatTest, WhatFindsNoRoomStaysInTheBasket)
{
    // Two slots are free. Two of the three oils take them, so one oil and the honey stay behind,
    // while cash needs no slot and is paid out in full. The booster stays in the basket too.
    Resources().GetStorage().Inventory = {"FlavorSalt01", "", ""};
    Cat().RewardTotalList = {
        "ResourceStorage|FlavorOil01|3", "ResourceStorage|FlavorHoney01|1", "Consumables|Cash|7", "General|Boosters|1"};
    EXPECT_THAT(GiftCat::CollectGiftCatRewardToStorage(),
        ElementsAre(GeneralResourceData("ResourceStorage|FlavorOil01|2"), GeneralResourceData("Consumables|Cash|7")));
    EXPECT_THAT(Cat().RewardTotalList,
        ElementsAre("ResourceStorage|FlavorOil01|1", "ResourceStorage|FlavorHoney01|1", "General|Boosters|1"));
    EXPECT_EQ(Held("Cash"), 7);
}

TEST_F(GiftCatTest, TheGiftDoublesForDiamondsAndIsNotGivenWithoutATarget)
{
    // Doubling costs 10. The first attempt leaves 9, which is too little for the second, so that
    // one changes neither the diamonds nor the gift.
    Resources().Set(RESOURCE_CONSUMABLES::Diamond, 19);
    for (int attempt = 0; attempt < 2; ++attempt) {
        Stage("cat-gift");
        Stage("view", "PopupGiftCatReward");
        game.Tap("ObjClaimDiamond");
        game.Step(2);
        EXPECT_EQ(Held("Diamond"), 9);
        EXPECT_EQ(Resources().GetResourceStorage("DishElementNo3"), 2);
    }
    game.Back();

    // A target of zero tables means that there is no gift to claim.
    Resources().GetStorage().TablesServedReward = 0;
    Stage("view", "PopupGiftCatReward");
    EXPECT_FALSE(Sight::Find("PopupGiftCatReward/BtnClaim"));
    game.Back();

    // The day's gifts are all given: the cat counts down to tomorrow.
    Stage("view", "PopupGiftCat");
    EXPECT_FALSE(Sight::Find("ProcessTablesServed"));
    EXPECT_FALSE(Sight::Find("BtnClaimable"));
    EXPECT_TRUE(Sight::Find("ObjCountDown"));
}

} // namespace
} // namespace ct
