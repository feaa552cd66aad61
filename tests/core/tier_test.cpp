/*
 * Checks how ratings and the current stage decide the player's tier, and what the tier grants:
 * access, offline income and order sizes. A five-row table sets the thresholds, and the fixture
 * clears the cached tier after loading it. Most tests set all three ratings to one number, so a
 * tier is reached at its highest threshold.
 */
#include "core/hub/main_game_game_settings.h"
#include "core/rules/game_data_tier.h"
#include "core/wallet_test.h"
#include "data/world_map_records.h"
#include "progression/hints/auto_popup_controller.h"

#include <set>

namespace ct {
namespace {

class Tiers : public WalletTest {
protected:
    void SetUp() override
    {
        WalletTest::SetUp();
        if (!AutoPopupController::Instance)
            AutoPopupController::Instance = MainGame::Instance->GetNode()->Add<AutoPopupController>();
        UseTable("Tier\nTierName,TierType,Level,FacilityRating,ServiceRating,MenuRating,OfflineIncomeTime,"
                 "OfflineIncomeCash,MinDishesPerNPC,MaxDishesPerNPC\nstring,string,int,int,int,int,int,int,int,int\n"
                 "IRON_1,IRON,1,0,0,0,480,10,2,4\nIRON_2,IRON,2,10,10,10\n"
                 "TIN_1,TIN,3,20,20,50\nTIN_2,TIN,4,30,30,30\nBRONZE_1,BRONZE,5,90,90,90\n");
        Rate(0);
        GameDataTier::ClearCached();
        // Called for its effect and not its result: it works the tier out again from the new table
        // with ratings at 0.
        Rules().TierAchievementDataInWorldMapLimit();
    }

    static GameDataTier& Rules() { return GameData::Tier(); }
    static std::string& StageName() { return UserData::WorldMapDataMain().CurrentStageName; }
    static void Rate(int64_t rating)
    {
        for (const RESOURCE_CONSUMABLES kind : {FacilityRating, ServiceRating, MenuRating})
            Wallet().Set(kind, rating);
    }
};

TEST_F(Tiers, TheStageLimitsTheTierAndNoThresholdIsSkipped)
{
    const struct {
        const char* stage;
        int64_t rating;
        const char* tier;
    } cases[] = {
        {"Stage1", 9, "IRON_1"},
        {"Stage1", 10, "IRON_2"},
        {"Stage1", 99, "IRON_2"},
        {"Stage2", 10, "IRON_1"},
        {"Stage2", 30, "IRON_1"},
        {"Stage2", 50, "TIN_2"},
        {"Nowhere", 99, "BRONZE_1"},
    };
    // Stage1 stops at IRON_2 however high the ratings are. In Stage2 a rating of 30 meets TIN_2
    // but not the 50 that TIN_1 asks of the menu, so the answer falls back to IRON_1; at 50 both
    // are met. An unknown stage sets no limit.
    for (const auto& [stage, rating, tier] : cases) {
        StageName() = stage;
        Rate(rating);
        EXPECT_EQ(Rules().TierAchievementDataTierLimit()->TierName, tier) << stage << " at " << rating;
    }
}

TEST_F(Tiers, RatingsMoveTheLevelAndThenTheStage)
{
    // Clean rooms and plenty of cash are given beforehand, so that only the rating varies between
    // steps.
    CleanRooms rooms;
    SceneLink::Attach(rooms);
    Wallet().Set(Cash, 1'000'000'000);
    const struct {
        int64_t rating;
        int32_t level;
        const char* stage;
        bool isHandOn;
    } steps[] = {{10, 2, "Stage1", true}, {9, 1, "Stage1", true}, {50, 4, "Stage2", false}};
    for (const auto& [rating, level, stage, isHandOn] : steps) {
        SCOPED_TRACE(rating);
        Rate(rating);
        // Rating changes are announced with up to a second's delay, and the level follows them.
        game.Wait(1.1);
        EXPECT_EQ(UserData::UserResource().LevelID, level);
        EXPECT_EQ(Rules().TierAchievementDataInWorldMapLimit()->Level, level);
        EXPECT_EQ(StageName(), stage);
        EXPECT_EQ(MainGame::GameSettings().IsHelpingHand, isHandOn);
    }
}

TEST_F(Tiers, ARequirementThatNamesNoTierIsNotMet)
{
    // An empty name means no requirement, while a name missing from the table can never be met.
    EXPECT_TRUE(Rules().PassRequiredTier(""));
    EXPECT_TRUE(Rules().PassRequiredTier("IRON_1"));
    EXPECT_FALSE(Rules().PassRequiredTier("IRON_2"));
    EXPECT_FALSE(Rules().PassRequiredTier("CARDBOARD_1"));
    EXPECT_FALSE(Rules().IsPassLevelShowWorldMapRequirement("CARDBOARD"));
    Rate(99);
    EXPECT_TRUE(Rules().PassMaxRequiredTier("TIN_2"));
    // A rating of 99 is above the 90 that BRONZE_1 asks for, so ratings alone do not decide this
    // check.
    EXPECT_FALSE(Rules().PassMaxRequiredTier("BRONZE_1"));
    EXPECT_FALSE(Rules().PassMaxRequiredTier("CARDBOARD_1"));
}

TEST_F(Tiers, OfflineIncomeIsCappedAndPaidOnce)
{
    using enum COLLECT_OFFLINE_TYPE;
    const struct {
        COLLECT_OFFLINE_TYPE type;
        int32_t minutes;
        int32_t fromFacilities;
        int64_t cash;
        int64_t diamondsLeft;
    } cases[] = {
        {NORMAL, 30, 5, 450, 10},
        {NORMAL, -30, 0, 0, 10},
        {ADS_X2, 900, 0, 9600, 10},
        {GEM_X2, 900, 0, 9600, 0},
        {ADS_X2, 900, INT32_MAX, int64_t{2} * INT32_MAX, 10},
    };
    UserResource& restaurant = Wallet().GetUserResourceByCurrentScene();
    // Income per minute is the tier's 10 plus that of the facilities: (10 + 5) * 30 = 450. Absence
    // counts for at most 480 minutes, so 900 give 4800, doubled to 9600, and the gem way also
    // costs 10 diamonds. Negative time pays nothing. The last row shows the sum held at INT32_MAX
    // before it is doubled in 64 bits.
    for (const auto& [type, minutes, fromFacilities, cash, diamondsLeft] : cases) {
        Wallet().Set(Cash, 0);
        Wallet().Set(Diamond, 10);
        restaurant.OfflineTime.OfflineMins = minutes;
        restaurant.OfflineIncomeOwners = fromFacilities;
        GeneralResourceData reward(Cash, 0);
        EXPECT_EQ(Rules().CollectOfflineIncome(type, reward), cash);
        EXPECT_EQ(Held(Cash), cash);
        EXPECT_EQ(Held(Diamond), diamondsLeft);
        // Collecting uses up the absence, so nothing is left to collect again.
        EXPECT_EQ(Rules().OfflineIncomeCash(), 0);
    }
}

TEST_F(Tiers, FirstOrdersAreScriptedOrSmallAndLaterOnesVary)
{
    UseTable("OrderConfig\nOrderNumber,NumberOfDishes\nstring,int\n1,7\n");
    // The number served is one less than the order being sized: 0 served means order 1, scripted
    // as 7. The fifth order gets the minimum of 2, and later ones vary from 2 to 4, the limits in
    // the IRON_1 row.
    for (const auto& [served, sizes] : {std::pair{0, std::set{7}}, {4, {2}}, {5, {2, 3, 4}}}) {
        Wallet().GetUserResourceByCurrentScene().OrderNumber = served;
        std::set<int> seen;
        // A hundred rolls make it very unlikely that one of the three sizes never turns up.
        for (int roll = 0; roll < 100; ++roll)
            seen.insert(Rules().NumberOfDishesToOrder());
        EXPECT_EQ(seen, sizes);
    }
}

} // namespace
} // namespace ct
