/*
 * Checks how a bill turns dish names into lines, a consumption total, a profit and a tip. The
 * fixture fixes the tier, stage, menu and tip tables, so each expected number can be worked out by
 * hand from a price factor of 1 + 0.50 + 0.25 = 1.75.
 */
#include "core/rules/game_data_tier.h"
#include "events/boosts/boost_campaign_controller.h"
#include "simulation/dining/orders/bill.h"
#include "support/rules_test.h"

namespace ct {
namespace {

/// A tier that adds half to the prices, on a stage that adds a quarter more.
struct BillTest : RulesTest {
    void SetUp() override
    {
        RulesTest::SetUp();
        UseTable("Tier", "TierName TierType Level:int BillIncomePercent:int", {"IRON_1 IRON 1 50"});
        UseTable("WorldMapResourceMultiplier", "TierType IncomePercent:int", {"IRON 25"});
        UseTable("MenuLevelConfigs",
            "MenuName Star:int ResourceGroup ResourceName ResourceValuePrice:int "
            "ResourceValueCost:int",
            {"Salad_01 1 Consumables Cash 100 40", "Pasta_01 1 Consumables Cash 50 20",
                "Beverages_01 1 Consumables Diamond 10 1"});
        UseTable("ConfigBoostCampaignTip", "ParamName ParamValue:int", {"AffectInSeconds 60", "ProfitPercent 10"});
        // Comes after the tables are replaced, so that tier values cached earlier are not used
        // with the new rows.
        GameDataTier::ClearCached();
    }

    static Bill Of(std::initializer_list<std::string_view> names)
    {
        std::vector<Menu> dishes;
        // The same menu type is given to every dish, since the prices in these tests are found by
        // name.
        for (const std::string_view name : names)
            dishes.push_back({std::string(name), MENU_TYPE::Salad});
        return Bill(dishes);
    }
};

TEST_F(BillTest, EachDishIsRoundedDownByItselfAndTheTipComesOnTop)
{
    // The repeated dish shares one line, and lines keep the order in which dishes first appear.
    // One pasta is 87.5 and becomes 87 before it is multiplied, so two cost 174, not 175.
    const Bill bill = Of({"Pasta_01", "Salad_01", "Pasta_01"});
    ASSERT_EQ(bill.Lines.size(), 2u);
    EXPECT_EQ(bill.Lines[0].MenuName, "Pasta_01");
    EXPECT_EQ(bill.Lines[0].Amount, 2);
    EXPECT_EQ(bill.Lines[0].Price, 87) << "1.75 x 50";
    EXPECT_EQ(bill.Lines[0].Cost, 20);
    EXPECT_EQ(bill.Lines[1].Price, 175);
    EXPECT_EQ(bill.Consumption, 87 + 87 + 175);
    EXPECT_EQ(bill.Profit.ResourceName, "Cash");
    // Costs are not raised by the factor: 2 x 20 + 40 = 80.
    EXPECT_EQ(bill.Profit.ValueLong(), 349 - 80);
    EXPECT_EQ(bill.Tip(), 0);

    BoostCampaignController::ActiveBoost(BoostType::BoostTip, WorldMapType::GamePlay);
    // The tip is worked out when asked for, so the same bill now gives one: 10 percent of 269 is
    // 26.9, rounded down to 26.
    EXPECT_EQ(bill.Tip(), 26);
}

TEST_F(BillTest, ADishWithoutAPriceIsLeftOffAndTheFirstPricedDishNamesTheCurrency)
{
    const struct {
        std::initializer_list<std::string_view> dishes;
        const char* currency;
        int64_t profit;
    } cases[] = {
        {{"Risotto_09", "Beverages_01", "Salad_01"}, "Diamond", 16 + 135},
        {{"Risotto_09"}, "Cash", 0},
        {{}, "Cash", 0},
    };
    for (const auto& [dishes, currency, profit] : cases) {
        const Bill bill = Of(dishes);
        EXPECT_EQ(bill.Profit.ResourceName, currency) << dishes.size() << " dishes";
        EXPECT_EQ(bill.Profit.ValueLong(), profit) << dishes.size() << " dishes";
    }
}

} // namespace
} // namespace ct
