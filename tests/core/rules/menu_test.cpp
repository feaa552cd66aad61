/*
 * Checks the rules for dishes: gaining and upgrading them, which kinds are open, and the draw of
 * new ones. The fixture puts small tables in place of the game's own, then the tests act through
 * the menu rules and read the outcome from the player's resources. The expected sums follow from
 * those rows, so changing a row changes them.
 */
#include "core/rules/game_data_facility.h"
#include "core/rules/game_data_menu.h"
#include "data/user_data.h"
#include "data/world_map_records.h"
#include "progression/world_map/world_map_controller.h"
#include "support/rules_test.h"

namespace ct {
namespace {

using testing::ElementsAre;

struct MenuTest : RulesTest {
    void SetUp() override
    {
        RulesTest::SetUp();
        UseTable("MenuConfigs", "MenuName MenuType DevelopWeight:int",
            {"Pizza_01 Pizza 1", "Pizza_02 Pizza 1", "Pizza_03 Pizza 1", "Pasta_01 Pasta 1"});
        // A row's group is the price of leaving that star, and its rating is what reaching the
        // star adds. Star 2 is the last here and names group 0, which has no cost rows.
        UseTable("MenuLevelConfigs",
            "MenuName Star:int MenuType UpgradeRequiredGroupID:int MenuRating:int RequiredTier",
            {"Pizza_01 1 Pizza 2 10 -", "Pizza_01 2 Pizza 0 8 -", "Pizza_02 1 Pizza 2 5 DIAMOND_5",
                "Pizza_02 2 Pizza 0 5 -", "Pizza_03 1 Pizza 2 5 -"});
        UseTable("MenuUpgradeRequiredConfigs",
            "MenuType ResourceRequiredGroup:int ResourceGroup ResourceName ResourceValue",
            {"Pizza 2 Consumables Cash 3000", "Pizza 2 Consumables Diamond 3", "Pizza 3 Consumables Cash 9"});
        // Raises the cash price by half: group 2 costs 3000 + 1500 = 4500 cash, while its 3
        // diamonds stay 3.
        UseTable("WorldMapResourceMultiplier", "TierType FoodCostUpgradeLv2:int", {"IRON 50"});
    }

    static void UseOdds(int percent, int adjustment, int perDay, int guaranty)
    {
        UseTable("ConfigSingleParams", "Type ValueInt:int",
            {fmt::format("DevelopNewMenuPercent {}", percent),
                fmt::format("DevelopNewMenuAdjustmentPercent {}", adjustment),
                fmt::format("DevelopNewMenuMaxPerDay {}", perDay), fmt::format("DevelopNewMenuGuaranty {}", guaranty)});
        // Comes after the new settings are in place, so that each case begins with a fresh day.
        Rules().ResetDevelopDay();
    }

    static GameDataMenu& Rules() { return GameData::Menu(); }
};

TEST_F(MenuTest, AnUpgradeNeedsTheTierAndEveryCostAndIsPaidOnce)
{
    for (const char* name : {"Pizza_01", "Pizza_01", "Pizza_02", "Pizza_77"})
        Rules().UnlockedMenu(name);
    // 10 for Pizza_01 and 5 for Pizza_02; the repeated dish and the unknown one add nothing.
    EXPECT_EQ(Held("MenuRating"), 15);

    Resources().Set(RESOURCE_CONSUMABLES::Cash, 4500);
    EXPECT_FALSE(Rules().CheckHasFoodUpgradeWithType(MENU_TYPE::Pizza));
    Resources().Set(RESOURCE_CONSUMABLES::Diamond, 3);
    EXPECT_TRUE(Rules().CheckHasFoodUpgradeWithType(MENU_TYPE::Pizza));
    EXPECT_THAT(Rules().SortStoreMenuGroup({"Pizza_03", "Pizza_02", "Pizza_01"}),
        ElementsAre("Pizza_01", "Pizza_02", "Pizza_03"));

    const GameDataMenu::Costs costs = Rules().GetUpgradeCost("Pizza", 2);
    EXPECT_TRUE(Rules().UpgradeMenu("Pizza_01", 1, costs));
    // The dish already has star 2, so a second request to leave star 1 is refused and nothing more
    // is paid.
    EXPECT_FALSE(Rules().UpgradeMenu("Pizza_01", 1, costs));
    EXPECT_FALSE(Rules().UpgradeMenu("Pizza_01", 2, costs));
    EXPECT_EQ(Rules().MenuOwnerByName("Pizza_01")->Star, 2);
    EXPECT_EQ(Held("Cash"), 0);
    EXPECT_EQ(Held("Diamond"), 0);
    EXPECT_EQ(Held("MenuRating"), 23);
    EXPECT_FALSE(Rules().CanUpgrade("Pizza_01"));
}

TEST_F(MenuTest, ADishGainedWhileARestaurantLoadsBringsItsOwnRating)
{
    MainGame::SwitchWorldMap(WorldMapType::GamePlay);
    ASSERT_TRUE(game.WaitUntil(WorldMapController::IsLoadingScene));
    for (const char* name : {"Pizza_02", "Pizza_77", "Pizza_01"})
        Rules().UnlockedMenu(name, true);
    // Empty costs make this upgrade free; it still adds the 8 of star 2.
    EXPECT_TRUE(Rules().UpgradeMenu("Pizza_01", 1, {}));
    EXPECT_EQ(Held("MenuRating"), 5 + 10 + 8);
    EXPECT_FALSE(Rules().MenuOwnerByName("Pizza_77"));
    EXPECT_EQ(Rules().MenuOwnerByName("Pizza_01")->Star, 2);
    game.WaitForRestaurant();
}

TEST_F(MenuTest, KindsOpenWithTheStagesLeftBehindAndWithTheirFacility)
{
    const struct {
        const char *map, *stage;
        MENU_TYPE kind;
        bool isOpen;
    } cases[] = {
        {"NewYork", "Stage1", MENU_TYPE::Salad, true},
        {"NewYork", "Stage1", MENU_TYPE::Pasta, false},
        {"NewYork", "Stage2", MENU_TYPE::Pasta, true},
        {"NewYork", "Stage2", MENU_TYPE::Sandwiches, false},
        {"Venice", "Stage1", MENU_TYPE::Pasta, true},
        {"Atlantis", "Stage1", MENU_TYPE::Pasta, false},
    };
    // Venice opens pasta at its Stage1 although New York does not: the stages of maps already left
    // count too. An unknown map opens nothing here.
    for (const auto& [map, stage, kind, isOpen] : cases) {
        const WorldMapDataMain before = UserData::WorldMapDataMain();
        UserData::WorldMapDataMain().CurrentMapName = map;
        UserData::WorldMapDataMain().CurrentStageName = stage;
        EXPECT_EQ(Rules().CheckGroupMenuActiveInMapCurrent(kind), isOpen) << map << stage << ToString(kind);
        UserData::WorldMapDataMain() = before;
    }

    // Desserts ask for the first cabinet; owning only the second leaves the requirement standing.
    GameData::Facility().CollectFacility("HallWineCabinet", "HallWineCabinet_02");
    EXPECT_EQ(Rules().MenuRequireFacilityUnlocked(MENU_TYPE::Desserts), FACILITY_TYPE::HallWineCabinet);
    GameData::Facility().CollectFacility("HallWineCabinet", "HallWineCabinet_01");
    EXPECT_EQ(Rules().MenuRequireFacilityUnlocked(MENU_TYPE::Desserts), FACILITY_TYPE::Unknown);
}

TEST_F(MenuTest, TheDrawGivesNewDishesByGuaranteeAndByGrowingOddsUpToTheDaysLimit)
{
    Rules().UnlockedMenu("Pizza_01");
    const struct {
        int percent, adjustment, perDay, guaranty;
        const char* newOrKnown;
    } cases[] = {
        {0, 0, 5, 0, "kkkkk"},
        {0, 0, 0, 3, "NNkkk"},
        {100, 0, 1, 0, "Nkkkk"},
        {100, 0, 5, 9, "NNkkk"},
        {0, 100, 5, 0, "kNkNk"},
    };
    // Only two pizzas are new, so no row can show more than two N. A guaranty of 3 gives both even
    // with a daily limit of 0, while a limit of 1 stops the 100 percent row after one. In the last
    // row a miss lifts the odds from 0 to 100, and a hit drops them back, hence kNkNk.
    for (const auto& [percent, adjustment, perDay, guaranty, newOrKnown] : cases) {
        UseOdds(percent, adjustment, perDay, guaranty);
        std::set<std::string> seen{"Pizza_01"};
        std::string drawn;
        for (const std::string& name : Rules().DevelopMenus(true, 5))
            drawn += seen.insert(name).second ? 'N' : 'k';
        EXPECT_EQ(drawn, newOrKnown);
    }
    // Drawing only names dishes; it does not add them to the owned ones.
    EXPECT_EQ(Resources().GetMenuOwners().size(), 1u);
    EXPECT_THAT(Rules().DevelopMenus(false, 3), testing::IsEmpty()) << "pasta is not open yet";
}

} // namespace
} // namespace ct
