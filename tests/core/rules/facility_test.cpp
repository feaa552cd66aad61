/*
 * Checks the rules for facilities: unlocking, collecting and upgrading models, and what these
 * yield in rating, offline income, bonuses, store tabs and notices. SetUp replaces the loaded
 * tables with a few rows, from which the expected numbers follow. UnlockedFacility,
 * CollectFacility and UpgradeFacility change the slots of the current restaurant, and the queries
 * then read those slots. A model's name may carry its slot after #, and without one it goes to
 * 10101.
 */
#include "config/facility_tables.h"
#include "core/rules/game_data_facility.h"
#include "support/rules_test.h"

namespace ct {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct FacilityTest : RulesTest {
    void SetUp() override
    {
        // The base class has to run first, because the tables and the connection below build on
        // the game it sets up.
        RulesTest::SetUp();
        UseTable("FacilityConfigs", "FacilityName FacilityType FacilitySetNames IsDefault:int",
            {"HallTable1_01 HallTable1 Default 1", "HallTable1_02 HallTable1 DefaultVenice 0",
                "HallTable1_09 HallTable1 Xmas 0", "KitchenSink_01 KitchenSink Default 1",
                "KitchenSink_09 KitchenSink Xmas 0"});
        // A dash means no requirement. The second table needs the first at two stars, and models
        // without a row for the next star are at their top.
        UseTable("FacilityLevelConfigs",
            "FacilityName Star:int CostResourceGroup CostResourceName CostResourceValue FacilityRating:int "
            "RequiredFacilityName RequiredFacilityStar:int",
            {"HallTable1_01 1 Consumables Cash 300 7 - 0", "HallTable1_01 2 Consumables Cash 1250 10 - 0",
                "HallTable1_02 1 Consumables Cash 400 2 HallTable1_01 2", "HallTable1_09 1 Consumables Cash 0 3 - 0",
                "KitchenSink_01 1 Consumables Cash 0 0 - 0", "KitchenSink_01 2 Consumables Cash 0 0 - 0",
                "KitchenSink_09 1 Consumables Cash 0 0 - 0"});
        UseTable("FacilityProperties", "FacilityName Star:int Properties ValueFloat:float",
            {"HallTable1_01 1 OFFLINE_COIN_INCOME 4.9", "HallTable1_01 2 OFFLINE_COIN_INCOME 2",
                "HallTable1_01 1 DINING_SPEED 10", "HallTable1_01 2 DINING_SPEED 25",
                "KitchenSink_01 1 DIRTY_LIMIT_INCREASE 2.9", "KitchenSink_01 2 DIRTY_LIMIT_INCREASE 3.9",
                "KitchenSink_01 1 WASHING_SPEED 0.5", "KitchenSink_09 1 WASHING_SPEED 0.25",
                "KitchenSink_09 1 DIRTY_LIMIT_INCREASE 1"});
        UseTable("FacilityRatingMultiplierConfigs", "FacilityType SlotIndex:int FacilityRatingMultiplierPercent:int",
            {"HallTable1 10102 10", "HallTable1 10102 15"});
        // Adds half to the price of the second star: 1250 becomes 1875, cut to 1800.
        UseTable("WorldMapResourceMultiplier", "TierType FacilityCostUpgradeLv2:int", {"IRON 50"});
        SceneLink::Tell().FacilityShown.Connect(
            &listener, [this](FacilitySlot& slot) { shown.push_back(slot.SlotIndex); });
    }

    static GameDataFacility& Rules() { return GameData::Facility(); }

    Object listener;
    std::vector<int32_t> shown;
};

TEST_F(FacilityTest, AnUnlockChargesAndRewardsOnce)
{
    // The first star earns 4 of offline income, since 4.9 loses its fraction. A free unlock still
    // gives its rewards, while a forced one gives the model with neither cost nor reward. Slot
    // 10102 raises the rating from 7 to 8 and is shown even without loadUI.
    const struct {
        int32_t slot;
        bool force, loadUI, free;
        int64_t paid, rating, income;
        size_t timesShown;
    } cases[] = {
        {10101, false, false, false, 300, 7, 4, 0},
        {10101, false, true, true, 0, 7, 4, 1},
        {10101, true, false, false, 0, 0, 0, 0},
        {10102, false, false, false, 300, 8, 4, 1},
    };
    for (const auto& [slot, force, loadUI, free, paid, rating, income, timesShown] : cases) {
        SCOPED_TRACE(fmt::format("slot {}, force {}, free {}", slot, force, free));
        Restaurant().FacilityOwnerSlotDict.Clear();
        Restaurant().OfflineIncomeOwners = 0;
        shown.clear();
        const int64_t cashBefore = Held("Cash"), ratingBefore = Held("FacilityRating");
        // The second tap repeats the unlock and must neither charge, reward nor show again. The
        // name is left empty, so the model comes from the type and the suffix "_01". Cash is not
        // filled up first and may go below zero; the checks compare differences.
        for (int tap = 0; tap < 2; ++tap)
            Rules().UnlockedFacility(slot, "HallTable1", "", force, loadUI, "_01", free);
        EXPECT_EQ(Rules().FacilityOwnerStar(fmt::format("HallTable1_01#{}", slot)), 1);
        EXPECT_EQ(cashBefore - Held("Cash"), paid);
        EXPECT_EQ(Held("FacilityRating") - ratingBefore, rating);
        EXPECT_EQ(Restaurant().OfflineIncomeOwners, income);
        EXPECT_EQ(shown.size(), timesShown);
    }
}

TEST_F(FacilityTest, WhatTheTablesLackChangesNothing)
{
    // The calls name, in turn, a model without a row, an unknown type twice, a model not yet held
    // and a type without rows. The slots must still be empty afterwards, so a refused call may not
    // leave an owner behind.
    Rules().UnlockedFacility(10101, "HallTable1", "HallTable1_77");
    Rules().UnlockedFacility(10101, "Throne", "HallTable1_01");
    Rules().CollectFacility("Throne", "HallTable1_01");
    EXPECT_FALSE(Rules().UpgradeFacility(10101, "HallTable1", "HallTable1_01", 2));
    EXPECT_FALSE(Rules().GetFacilityConfigRequiredInMapCurrent("HallDoor"));
    EXPECT_THAT(Restaurant().FacilityOwnerSlotDict, IsEmpty());
    EXPECT_EQ(Held("Cash"), 0);
}

TEST_F(FacilityTest, AnUpgradeCostsWhatItWasCheckedAt)
{
    Rules().CollectFacility("HallTable1", "HallTable1_01#10201");
    EXPECT_THAT(shown, ElementsAre(10201));
    // One coin below the price of 1800 is refused. The check takes the star held now, 1, whereas
    // UpgradeFacility takes the star to reach, 2.
    Resources().Set(RESOURCE_CONSUMABLES::Cash, 1799);
    EXPECT_FALSE(Rules().CanUpgradeFacility("HallTable1_01", 1));
    Resources().Set(RESOURCE_CONSUMABLES::Cash, 1800);
    EXPECT_TRUE(Rules().CanUpgradeFacility("HallTable1_01", 1));

    EXPECT_TRUE(Rules().UpgradeFacility(10201, "HallTable1", "HallTable1_01", 2));
    // Star 2 is reached already, so the repeat is refused and charges nothing: the cash stays at
    // 0, not below.
    EXPECT_FALSE(Rules().UpgradeFacility(10201, "HallTable1", "HallTable1_01", 2));
    EXPECT_EQ(Held("Cash"), 0);
    // Rewards of both stars add up: rating 7 + 10, offline income 4 + 2.
    EXPECT_EQ(Held("FacilityRating"), 17);
    EXPECT_EQ(Restaurant().OfflineIncomeOwners, 6);
    EXPECT_TRUE(Rules().IsMaxLevel("HallTable1_01", 2));
}

TEST_F(FacilityTest, AnEventModelCopiedToTheMainRestaurantIsNotRewardedTwice)
{
    UserResource& main = Resources().GetUserResourceMain();
    // The test means something only if the two restaurants differ, as the model is unlocked in one
    // and copied to the other.
    ASSERT_NE(&Restaurant(), &main);
    main.FacilityOwnerSlotDict.Clear();
    Rules().UnlockedFacility(10101, "HallTable1", "HallTable1_09", false, true);
    Resources().AddMainUserResource(GeneralResourceData("Facility|HallTable1_09#10101|1"));

    const FacilitySlot& copy = main.FacilityOwnerSlotDict.At("HallTable1").FacilitySlots.At("10101");
    EXPECT_EQ(copy.SlotFacilityDict.Get("HallTable1_09"), 1);
    EXPECT_EQ(copy.FacilityNameUsing, "HallTable1_09");
    // The unlock gave 3; a second reward for the copy would make it 6.
    EXPECT_EQ(Held("FacilityRating"), 3);
}

TEST_F(FacilityTest, ASlotOpensWithTheDefaultModelOrAnEventsUnlessItIsATable)
{
    // A table opens with the model of the Default set in slot 10101. Neither DefaultVenice, an
    // event's model nor the right model in slot 10102 will do, but collecting another model
    // afterwards does not lock it again. A sink opens with the event's model alone.
    const struct {
        FACILITY_TYPE type;
        std::vector<const char*> held;
        bool isLocked;
    } cases[] = {
        {FACILITY_TYPE::HallTable1, {}, true},
        {FACILITY_TYPE::HallTable1, {"HallTable1_02"}, true},
        {FACILITY_TYPE::HallTable1, {"HallTable1_09"}, true},
        {FACILITY_TYPE::HallTable1, {"HallTable1_01#10102"}, true},
        {FACILITY_TYPE::HallTable1, {"HallTable1_01", "HallTable1_02"}, false},
        {FACILITY_TYPE::KitchenSink, {"KitchenSink_09"}, false},
    };
    for (const auto& [type, held, isLocked] : cases) {
        Restaurant().FacilityOwnerSlotDict.Clear();
        for (const char* name : held)
            Rules().CollectFacility(type, name);
        EXPECT_EQ(Rules().CheckLockFromType(type), isLocked) << testing::PrintToString(held);
    }
}

TEST_F(FacilityTest, BonusesComeFromTheStarInUseButASinksAddUp)
{
    Rules().CollectFacility("HallTable1", "HallTable1_01");
    Rules().UpgradeFacility(10101, "HallTable1", "HallTable1_01", 2);
    // The row of star 2 replaces that of star 1: 25 percent, not 10 + 25.
    EXPECT_FLOAT_EQ(Rules().GetPropertiesPercent(FACILITY_PROPERTIES::DINING_SPEED, "HallTable1"), 0.25f);
    EXPECT_EQ(Rules().GetPropertiesPercent(FACILITY_PROPERTIES::DINING_SPEED, "VIP1ChairTable"), 0);
    // Collecting puts the new model in use, and as it has no bonus row the speed falls to 0.
    Rules().CollectFacility("HallTable1", "HallTable1_02");
    EXPECT_EQ(Rules().GetPropertiesPercent(FACILITY_PROPERTIES::DINING_SPEED), 0);

    // Not held yet, so the name is answered for its first star, 2.9 cut to 2.
    EXPECT_EQ(Rules().GetDirtyDishLimitFromFacilityName("KitchenSink_01"), 2);
    Rules().CollectFacility("KitchenSink", "KitchenSink_01");
    Rules().UpgradeFacility(10101, "KitchenSink", "KitchenSink_01", 2);
    // Stars are cut before they are added: 2.9 and 3.9 give 2 + 3 = 5, while cutting the sum of
    // 6.8 would give 6.
    EXPECT_EQ(Rules().GetDirtyDishLimit(), 5);
    Rules().CollectFacility("KitchenSink", "KitchenSink_09");
    // The limit follows the sink in use, here 1, but asking by name still gives 5 for the other.
    // Washing speed is different: it adds both sinks held, 0.5 + 0.25.
    EXPECT_EQ(Rules().GetDirtyDishLimit(), 1);
    EXPECT_EQ(Rules().GetDirtyDishLimitFromFacilityName("KitchenSink_01"), 5);
    EXPECT_EQ(Rules().GetWashingSpeed(), 0.75f);
}

TEST_F(FacilityTest, OnlyTheRowOfTheStarThatCountsIsRead)
{
    // Rows for star 0 are traps. A sink that is not held must read star 1, 4.5 cut to 4, and not
    // the 7 above it.
    UseTable("FacilityProperties", "FacilityName Star:int Properties ValueFloat:float",
        {"KitchenSink_02 0 DIRTY_LIMIT_INCREASE 7", "KitchenSink_02 1 DIRTY_LIMIT_INCREASE 4.5",
            "HallTable1_01 0 DINING_SPEED 30"});
    EXPECT_EQ(Rules().GetDirtyDishLimitFromFacilityName("KitchenSink_02"), 4) << "the store card shows star 1";

    // Builds by hand a slot whose model in use is missing from its models, so its star is 0; the
    // row of 30 for that star must not count.
    FacilitySlot& slot = Restaurant().FacilityOwnerSlotDict.GetOrAdd("HallTable1").FacilitySlots.GetOrAdd("10101");
    slot.FacilityNameUsing = "HallTable1_01";
    EXPECT_EQ(Rules().GetPropertiesPercent(FACILITY_PROPERTIES::DINING_SPEED), 0) << "in use, but not held";
}

TEST_F(FacilityTest, GuestsLosePatienceFromTheFourthTableAndOnlyOfferedSlotsArePlaced)
{
    // 10999 is a slot the hall does not offer. It still counts towards the four tables that start
    // the waiting counter, but it is absent from the placements below.
    for (const int slot : {10101, 10102, 10999, 10103}) {
        EXPECT_FALSE(Rules().IsActiveCustomerWaitingCounter());
        Rules().CollectFacility("HallTable1", fmt::format("HallTable1_01#{}", slot));
    }
    EXPECT_TRUE(Rules().IsActiveCustomerWaitingCounter());

    const auto inSlot = [](int32_t index) { return testing::Field(&FacilityPlacement::SlotIndex, index); };
    EXPECT_THAT(Rules().FacilityEntityUsing(IN_VIEW::Hall), ElementsAre(inSlot(10101), inSlot(10102), inSlot(10103)));
    EXPECT_THAT(Rules().FacilityEntityUsing(IN_VIEW::Kitchen), IsEmpty());
    // With this table in place the second hall holds slot 10201, where no table has been put.
    UseTable("FacilityGroupViewConfigs", "SlotIndex:int GroupView", {"10201 Hall2"});
    EXPECT_THAT(Rules().FacilityEntityUsing(IN_VIEW::Hall, DiningArea::Hall2), IsEmpty());
}

TEST_F(FacilityTest, TheStoreListsEachRoomUnderItsTabs)
{
    // The first entry matters here, as the order of the list is part of what is checked; at(0)
    // also fails the test if the list is empty.
    EXPECT_EQ(Rules().StoreFacilityGroup(STORE_TAB::VIP_TAB, SUB_TAB::SUB23_TAB).at(0), FACILITY_TYPE::VIP2ChairTable);
    EXPECT_EQ(Rules().StoreFacilityGroup(STORE_TAB::HALL_TAB, SUB_TAB::SUB2_TAB).at(0), FACILITY_TYPE::HallBarCounter);
    EXPECT_THAT(Rules().StoreFacilityGroup(STORE_TAB::VIP_TAB, SUB_TAB::SUB21_TAB), IsEmpty());
    EXPECT_THAT(Rules().StoreFacilityGroup(STORE_TAB::VIP_TAB), IsEmpty());
    EXPECT_EQ(Rules().EntityGroupInStoreTab(FACILITY_TYPE::VIP3Sofa).SubTab, SUB_TAB::SUB3_TAB);
    EXPECT_EQ(Rules().EntityGroupInStoreTab("Throne").StoreStab, STORE_TAB::UNKNOWN);
}

TEST_F(FacilityTest, ANoticeNeedsAnOpenRoomTheRequirementAndTheCash)
{
    // Stands in for the scene, so the test can open and close the rooms itself.
    struct Rooms : SceneQueries {
        bool isCleaned = true;
        bool IsViewCleaned(IN_VIEW, int32_t) const override { return isCleaned; }
    } rooms;
    SceneLink::Attach(&rooms);
    const auto canUnlock = [] { return Rules().CheckHasUnlockFacilityInView(IN_VIEW::Hall); };

    // There is no cash yet. HallTable1_09 costs 0 and requires nothing, but as an event's model it
    // does not light the notice.
    EXPECT_FALSE(canUnlock());
    Resources().Set(RESOURCE_CONSUMABLES::Cash, 5000);
    EXPECT_TRUE(canUnlock());
    Rules().CollectFacility("HallTable1", "HallTable1_01");
    EXPECT_FALSE(canUnlock()) << "the second model needs the first at two stars";
    EXPECT_TRUE(Rules().CheckHasUpgradeFacilityInView(IN_VIEW::Hall));
    // The upgrade takes 1800 of the 5000, which leaves enough for the second model at 400 and
    // meets its requirement. With no third star in the table, the upgrade notice goes out.
    Rules().UpgradeFacility(10101, "HallTable1", "HallTable1_01", 2);
    EXPECT_TRUE(canUnlock());
    EXPECT_FALSE(Rules().CheckHasUpgradeFacilityInView(IN_VIEW::Hall));
    rooms.isCleaned = false;
    EXPECT_FALSE(canUnlock());
}

} // namespace
} // namespace ct
