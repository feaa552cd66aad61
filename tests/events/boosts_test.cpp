/*
 * Checks timed boosters: how long one runs on a given map, under which keys its state is saved,
 * and when it renews itself. The fixture puts small tables in place, so a tip booster lasts 60
 * seconds and a cooking booster 600. The cases start boosters through static calls, move time with
 * game.Away and read back the remaining seconds, the tip or the stored counters. Switches, stock
 * and records belong to the shared player state, so the order of steps inside a case matters.
 */
#include "config/event_tables.h"
#include "data/boost_records.h"
#include "data/parameter_records.h"
#include "data/quest_records.h"
#include "data/user_data.h"
#include "events/boosts/boost_campaign_controller.h"
#include "events/event_manager.h"
#include "events/leaderboard/event_ldb_beginner_manager.h"
#include "support/rules_test.h"

namespace ct {
namespace {

using Boosts = BoostCampaignController;
constexpr WorldMapType kHome = WorldMapType::GamePlay;
constexpr WorldMapType kEvent = WorldMapType::EventLDBFake;
constexpr BoostType kTip = BoostType::BoostTip;

struct BoostsTest : RulesTest {
    void SetUp() override
    {
        RulesTest::SetUp();
        UseTable("ConfigBoostCampaignTip", "ParamName ParamValue:int", {"AffectInSeconds 60", "ProfitPercent 15"});
        UseTable("ConfigBoostCampaignCookingTime", "ParamName ParamValue:int",
            {"AffectInSeconds 600", "DecreasePercent 25"});
    }
};

TEST_F(BoostsTest, ABoosterRunsItsOwnTimeOnItsOwnMap)
{
    // A booster that has not been started reports -1, which keeps it apart from one with 0 seconds
    // left.
    EXPECT_EQ(Boosts::GetRemainSeconds(kTip, kHome), -1);
    Boosts::ActiveBoost(kTip, kHome);
    Boosts::ActiveBoost(BoostType::BoostCookingTime, kHome);
    // 15 percent of 1999 is 299.85, so the expected 299 shows that the fraction is dropped and not
    // rounded.
    EXPECT_EQ(Boosts::GetTip(1999, kHome), 299);
    EXPECT_EQ(Boosts::GetTip(1999, kEvent), 0);

    game.Away(40);
    // 20 of the 60 seconds are left here. Starting again sets the full 60 and does not make 80.
    Boosts::ActiveBoost(kTip, kHome);
    EXPECT_EQ(Boosts::GetRemainSeconds(kTip, kHome), 60) << "time does not add up";
    game.Away(61);
    EXPECT_EQ(Boosts::GetTip(1999, kHome), 0);
    // 101 seconds have gone by since the cooking booster began, well within its 600, so 12 still
    // loses 25 percent.
    EXPECT_FLOAT_EQ(Boosts::GetNewCookTime(12, kHome), 9);
}

TEST_F(BoostsTest, ASaveKeepsEachBoosterUnderItsNameAndMap)
{
    // Nothing is started in this case, so the record read next has to exist without a start. Its
    // key joins booster and map names with an underscore.
    EXPECT_FALSE(Boosts::IsActiveBoost(BoostType::BoostCookingTime, kEvent));
    const BoostDetailData* saved = UserData::BoostCampaign().BoostDetailDict.Find("BoostCookingTime_EventLDBFake");
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->BoostType, "BoostCookingTime");
    EXPECT_EQ(saved->LastBoostTimestamp, 0);
    // General data is kept once per booster: asked for with the event map, it is still stored
    // under the bare name.
    EXPECT_EQ(Boosts::GetBoostGeneralData(kTip, kEvent).BoostType, "BoostTip");
    EXPECT_TRUE(UserData::BoostCampaign().BoostGeneralDict.Find("BoostTip"));
}

TEST_F(BoostsTest, AutoPlayRenewsWhileItemsLastAndThenStaysOff)
{
    Resources().Set(RESOURCE_CONSUMABLES::BoostTip, 1);
    // Set through the event map, the switch also renews the booster on the home map below, so it
    // is not kept per map.
    Boosts::SetAutoPlay(true, kTip, kEvent);
    EXPECT_FALSE(Boosts::IsBoosting(kTip, kHome)) << "it never starts by itself";

    Boosts::ActiveBoost(kTip, kHome);
    game.Away(61);
    EXPECT_GE(Boosts::GetRemainSeconds(kTip, kHome), 59);
    // The only item pays for the renewal, so the manual start above took none from the stock.
    EXPECT_EQ(Held("BoostTip"), 0);
    game.Away(61);
    EXPECT_FALSE(Boosts::IsBoosting(kTip, kHome));
    EXPECT_FALSE(Boosts::CanActiveBoost(kHome));

    // A new item does not revive a booster that has lapsed. It only makes a manual start possible
    // again.
    Resources().Set(RESOURCE_CONSUMABLES::BoostTip, 1);
    EXPECT_FALSE(Boosts::IsBoosting(kTip, kHome));
    EXPECT_TRUE(Boosts::CanActiveBoost(kHome));

    UserData::SingleParams().AlreadyBoughtSkipAdsPackage = true;
    Boosts::ActiveBoost(kTip, kEvent);
    game.Away(61);
    EXPECT_TRUE(Boosts::IsBoosting(kTip, kEvent));
    EXPECT_EQ(Held("BoostTip"), 1) << "free on the event map";
}

// A renewal is a use like any other: it counts for the day's quest and for the beginners' leaderboard.
TEST_F(BoostsTest, ARenewalCountsAsAUse)
{
    Stage("open");
    UseTable("EventLDBBeginnerQuestConfig", "QuestIndex:int QuestCode LocalizeQuestName Quantity:int Score:int",
        {"1 USE_BOOSTER - 2 50"});
    EventManager::CheckAndGenerateNewEventLDB();
    const auto event = EventLDBBeginnerManager::LiveEvent();
    ASSERT_TRUE(event);
    // The quest needs two uses, so one renewal leaves it unfinished and its counter can be read as
    // 1.
    event->BeginQuest(EventLDBBeginnerQuestConfig::Instance->dataArray().front());
    const GeneralOneQuestData* daily = UserData::QuestUserData().DailyQuest.Find("USE_BOOSTER");
    ASSERT_TRUE(daily);
    const int32_t counted = daily->Counter;

    Resources().Set(RESOURCE_CONSUMABLES::BoostTip, 1);
    Boosts::SetAutoPlay(true, kTip, kHome);
    Boosts::ActiveBoost(kTip, kHome);
    game.Away(Boosts::GetRemainSeconds(kTip, kHome, false) + 1);
    ASSERT_TRUE(Boosts::IsBoosting(kTip, kHome));
    EXPECT_EQ(Held("BoostTip"), 0);
    // One start and one renewal raise the counter by one, so ActiveBoost by itself is not counted.
    EXPECT_EQ(daily->Counter, counted + 1);
    EXPECT_EQ(event->GetDoingQuestData().Counter, 1);
}

} // namespace
} // namespace ct
