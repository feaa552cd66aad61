/*
 * Checks hiring, training and firing staff, and the outfits they wear. Small tables fix the prices
 * and ratings, and the tests compare cash, diamonds, rating and worn outfit after each action.
 * Staff and outfit rules share the player's resources: both add to the service rating, and whether
 * someone is hired decides if a new outfit is put on at once.
 */
#include "config/staff_tables.h"
#include "core/rules/game_data_facility.h"
#include "core/rules/game_data_skin_staff.h"
#include "core/rules/game_data_staff.h"
#include "support/rules_test.h"

namespace ct {
namespace {

using testing::ElementsAre;

struct StaffTest : RulesTest {
    void SetUp() override
    {
        RulesTest::SetUp();
        UseTable("StaffConfigs", "StaffName StaffType ResourceGroupRecruit ResourceNameRecruit ResourceValueRecruit",
            {"Mile Waiter Consumables Cash 300", "Rosa Waiter Consumables Cash 0",
                "Pip Assembler Consumables Cash 50"});
        // The price and requirements in a row belong to the step out of that star, while star 0
        // also carries the conditions for being hired. Rosa is held back by her tier alone and Pip
        // by a facility, so each condition can be tested apart.
        UseTable("StaffLevelConfigs",
            "StaffName Star:int ServiceRating:int RequiredResourceGroup RequiredResourceName RequiredResourceValue "
            "RequiredTier RequiredFacilityType RequiredFacilitySlot:int RequiredFacilityStar:int",
            {"Mile 0 5 Consumables Cash 10 - - 0 0", "Mile 1 8 Consumables Cash 20 - - 0 0",
                "Mile 2 12 Consumables Cash 40 - - 0 0", "Rosa 0 1 Consumables Cash 0 DIAMOND_5 - 0 0",
                "Pip 0 1 Consumables Cash 0 - KitchenSink 10101 1", "Pip 1 2 Consumables Cash 0 - - 0 0"});
        UseTable("StaffProperties", "StaffName Star:int Properties Param1:int",
            {"Mile 1 WALKING_SPEED 12", "Mile 2 WALKING_SPEED 24"});
        UseTable("SkinStaffConfigs",
            "SkinName StaffName ResourceGroupEarn ResourceNameEarn ResourceValueEarn:int SkinFragmentItem "
            "SkinUnlockAmount:int ResourceGroupCost ResourceNameCost ResourceValueCost",
            {"Mile Mile Consumables ServiceRating 0 - 5 Consumables Diamond 0",
                "Mile_Sunday Mile Consumables ServiceRating 10 Mile_Sunday_Fragment 5 Consumables Diamond 120"});
    }

    static GameDataStaff& Staff() { return GameData::Staff(); }
    static GameDataSkinStaff& Skins() { return GameData::SkinStaff(); }
};

TEST_F(StaffTest, ACareerFromHiringToFiring)
{
    // Nobody is hired yet, so there is no one to train.
    EXPECT_FALSE(Staff().UpgradeStaff("Mile"));
    const struct {
        bool hire, succeeds;
        int64_t cash, rating;
        int32_t walkingSpeed;
    } steps[] = {
        {true, true, -300, 5, 0},
        {true, true, -300, 5, 0},
        {false, true, -310, 13, 12},
        {false, true, -330, 25, 24},
        {false, false, -330, 25, 24},
    };
    // Hiring again returns the same success but charges and rates nothing twice. Training then
    // pays the price of the star being left: 300 + 10 = 310, then 20 more. Ratings add up as 5 + 8
    // + 12 = 25. The last step fails because no star 3 exists, and the 40 in the star 2 row is not
    // charged. Cash begins at 0 and goes negative, so these calls do not themselves demand the
    // money.
    for (const auto& [hire, succeeds, cash, rating, walkingSpeed] : steps) {
        EXPECT_EQ(hire ? Staff().UnlockedStaff("Mile") != nullptr : Staff().UpgradeStaff("Mile") != nullptr, succeeds);
        EXPECT_EQ(Held("Cash"), cash);
        EXPECT_EQ(Held("ServiceRating"), rating);
        // At star 0 Mile has no property row, so an empty result counts as speed 0.
        const auto rows = Staff().StaffPropertiesLibDataWithType(STAFF_PROPERTIES::WALKING_SPEED);
        EXPECT_EQ(rows.empty() ? 0 : rows.front()->Param1, walkingSpeed);
    }
    // The name passed in belongs to the very record being removed. Firing must take back all 25
    // points, and the second call, with no one left to fire, must not push the rating below 0.
    Staff().FireStaff(Staff().StaffOwnerByName("Mile")->StaffName);
    Staff().FireStaff("Mile");
    EXPECT_FALSE(Staff().StaffOwnerByName("Mile"));
    EXPECT_EQ(Held("ServiceRating"), 0);
}

TEST_F(StaffTest, HiringWaitsForTheTierAndItsNoticeAlsoForTheFacilityAndTheCash)
{
    EXPECT_FALSE(Staff().UnlockedStaff("Rosa"));
    EXPECT_FALSE(Staff().UnlockedStaff("Nobody"));
    // Rosa costs nothing but lacks the tier, and Mile's 300 cash is not there yet.
    EXPECT_FALSE(Staff().CheckHasStaffUnlockWithStaffType(STAFF_TYPE::Waiter));

    Resources().Set(RESOURCE_CONSUMABLES::Cash, 310);
    EXPECT_TRUE(Staff().CheckHasStaffUnlockWithStaffType(STAFF_TYPE::Waiter));
    // The cash covers Pip's 50; only the missing sink keeps the notice away.
    EXPECT_FALSE(Staff().CheckHasStaffUnlockWithStaffType(STAFF_TYPE::Assembler));
    GameData::Facility().CollectFacility("KitchenSink", "KitchenSink_01");
    EXPECT_TRUE(Staff().CheckHasStaffUnlockWithStaffType(STAFF_TYPE::Assembler));

    EXPECT_FALSE(Staff().CheckHasStaffUpgradeWithStaffType(STAFF_TYPE::Waiter));
    Staff().UnlockedStaff("Mile");
    // Hiring leaves 310 - 300 = 10 cash, exactly the price of the first training.
    EXPECT_TRUE(Staff().CheckHasStaffUpgradeWithStaffType(STAFF_TYPE::Waiter));
}

TEST_F(StaffTest, TrainingLooksAtTheTierButNotAtTheFacility)
{
    Staff().UnlockedStaff("Pip", true);
    // Makes sure the sink is really missing; otherwise the successful training below would prove
    // nothing.
    ASSERT_FALSE(GameData::Facility().StaffPassRequiredFacility("KitchenSink", 10101, 1));
    EXPECT_TRUE(Staff().UpgradeStaff("Pip"));
    EXPECT_EQ(Staff().StaffOwnerByName("Pip")->Star, 1);
}

TEST_F(StaffTest, AnOutfitIsBoughtOnlyWithTheDiamondsAndWornOnlyByTheHired)
{
    Resources().Set(RESOURCE_CONSUMABLES::Diamond, 119);
    // One diamond short: the purchase is refused whole, with nothing taken and nothing to wear.
    EXPECT_FALSE(Skins().UnlockedSkinStaff("Mile_Sunday"));
    EXPECT_FALSE(Skins().ActiveSkinUsing("Mile", "Mile_Sunday"));
    EXPECT_EQ(Held("Diamond"), 119);

    Resources().Set(RESOURCE_CONSUMABLES::Diamond, 120);
    // The fragment's name is accepted in place of the outfit's own and leads to the same purchase.
    EXPECT_TRUE(Skins().UnlockedSkinStaff("Mile_Sunday_Fragment"));
    EXPECT_EQ(Held("Diamond"), 0);
    EXPECT_EQ(Held("ServiceRating"), 10);
    // Mile is not hired, so the new outfit is not put on by itself, but it can be chosen by hand.
    EXPECT_EQ(Skins().SkinUsing("Mile"), "Mile");
    EXPECT_TRUE(Skins().ActiveSkinUsing("Mile", "Mile_Sunday"));
}

TEST_F(StaffTest, EachWayToAnOutfit)
{
    enum Way { Buy, Fragments, Prize };
    const struct {
        Way way;
        bool hired;
        int64_t diamonds;
        int32_t fragments;
        bool succeeds;
        const char* worn;
        int64_t diamondsLeft, rating;
        int32_t fragmentsLeft;
    } cases[] = {
        {Buy, false, 120, 0, true, "Mile", 0, 10, 0},
        {Buy, true, 150, 0, true, "Mile_Sunday", 30, 10, 0},
        {Buy, true, 119, 0, false, "Mile", 119, 0, 0},
        {Fragments, true, 0, 4, false, "Mile", 0, 0, 4},
        {Fragments, true, 0, 5, true, "Mile_Sunday", 0, 10, 0},
        {Fragments, false, 0, 7, true, "Mile", 0, 10, 2},
        {Prize, false, 0, 0, true, "Mile", 0, 10, 0},
        {Prize, true, 0, 0, true, "Mile_Sunday", 0, 10, 0},
    };
    for (const auto& [way, hired, diamonds, fragments, succeeds, worn, diamondsLeft, rating, fragmentsLeft] : cases) {
        SCOPED_TRACE(fmt::format("way {}, hired {}, diamonds {}, fragments {}", int(way), hired, diamonds, fragments));
        // Each row must start from nothing. The 4 fragments left by the fourth row would otherwise
        // join the 5 of the next and leave 4 instead of 0.
        Resources().GetStaffOwners().Clear();
        Resources().GetSkinStaffOwners().Clear();
        if (hired)
            Staff().UnlockedStaff("Mile", true);
        // Set after the hiring, whose own 5 points would otherwise be mixed into the outfit's 10.
        Resources().Set(RESOURCE_CONSUMABLES::ServiceRating, 0);
        Resources().Set(RESOURCE_CONSUMABLES::Diamond, diamonds);

        switch (way) {
        case Buy: EXPECT_EQ(Skins().UnlockedSkinStaff("Mile_Sunday"), succeeds); break;
        // Five fragments make the outfit and are used up; any above that stay, so 7 leave 2.
        case Fragments: Skins().CollectSkinFragment("Mile_Sunday_Fragment", fragments); break;
        case Prize: Skins().CollectSkinStaff("Mile_Sunday", 1); break;
        }
        EXPECT_EQ(Skins().SkinOwners("Mile_Sunday"), succeeds);
        EXPECT_EQ(Skins().SkinUsing("Mile"), worn);
        EXPECT_EQ(Held("Diamond"), diamondsLeft);
        EXPECT_EQ(Held("ServiceRating"), rating);
        EXPECT_EQ(Skins().SkinFragment("Mile_Sunday_Fragment"), fragmentsLeft);
    }
}

TEST_F(StaffTest, EnoughFragmentsBecomeAnOutfitThatTheSceneIsToldOf)
{
    Object listener;
    std::vector<std::string> changed;
    SceneLink::Tell().StaffSkinChanged.Connect(&listener, [&](const std::string& name) { changed.push_back(name); });
    Staff().UnlockedStaff("Mile");

    Skins().CollectSkinFragment("Mile_Sunday_Fragment", 3);
    EXPECT_FALSE(Skins().SkinOwners("Mile_Sunday"));
    // 3 + 3 = 6 fragments: five are spent on the outfit and one remains.
    Skins().CollectSkinFragment("Mile_Sunday_Fragment", 3);
    EXPECT_EQ(Skins().SkinUsing("Mile"), "Mile_Sunday");
    EXPECT_EQ(Skins().SkinFragment("Mile_Sunday_Fragment"), 1);
    // The signal carries the staff member's name, not the outfit's, and comes once for the whole
    // sequence.
    EXPECT_THAT(changed, ElementsAre("Mile"));

    Skins().CollectSkinStaff("Mile_Sunday", 1);
    EXPECT_THAT(Skins().SkinStaffOwnerByName("Mile").SkinsOwners, ElementsAre("Mile", "Mile_Sunday"));
    // 5 for hiring, 10 for the outfit made of fragments and 10 for the prize; the list of owned
    // outfits gains no duplicate.
    EXPECT_EQ(Held("ServiceRating"), 25) << "a prize that is already owned still gives its bonus";
}

} // namespace
} // namespace ct
