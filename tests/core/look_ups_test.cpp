/*
 * Checks the look-ups that turn config tables and resource codes into values, names, pictures and
 * colours. Tests lay small tables over the loaded ones, or name something the tables lack, and
 * compare the answers of MainGame::Config(), MainGame::SingleParams() and Utils(). Unknown input
 * has to give a fallback, not a failure. Event layers, added sprites, the rarity list and the log
 * sink are shared state, which outlives the call that changes it.
 */
#include "config/facility_tables.h"
#include "config/menu_tables.h"
#include "config/staff_tables.h"
#include "core/hub/integrate_config_event_data_controller.h"
#include "core/hub/main_game_config.h"
#include "core/hub/main_single_params.h"
#include "data/icon_resources.h"
#include "framework/data_controller.h"
#include "framework/sheets/table_loader.h"
#include "platform/log.h"
#include "support/hub_test.h"

namespace ct {
namespace {

using LookUps = HubTest;

// The table has one parameter on purpose: used as a layer, it shows whether the parameters it
// lacks keep their base value or vanish.
BaseConfigPtr MaxEnergyOf(int value)
{
    return Tables::Parse(Format("ConfigSingleParams\nType\tValueInt\nstring\tint\nMaxEnergy\t{0}\n", value));
}

TEST_F(LookUps, LayersComeOffInAnyOrder)
{
    const auto layers = IntegrateConfigEventDataController::Instance;
    const MainSingleParams& params = MainGame::SingleParams();
    const int32_t baseCap = params.MaxEnergy();
    const int32_t basePeriod = params.RefillEnergySeconds();
    // Removal takes both calls: the first names the source, the second carries out the requests.
    const auto remove = [&](const char* source) {
        layers->RequestRemoveEventDataConfig(source);
        layers->RemoveRequestEventDataConfig();
    };

    layers->MergeData(MaxEnergyOf(1), "first");
    EXPECT_EQ(params.RefillEnergySeconds(), basePeriod);
    // The merge left the refill period alone, but an override replaces the whole table, so a
    // parameter it lacks reads 0.
    layers->OverrideData(MaxEnergyOf(2), "second");
    EXPECT_EQ(params.RefillEnergySeconds(), 0) << "a missing key";
    // AddInData does not beat a value that is already there: 9 shows neither now nor after
    // "second" is gone.
    layers->AddInData(MaxEnergyOf(9), "third");
    // Merging again under "first" swaps its 1 for 3 but leaves it beneath "second", so 2 shows
    // until that layer is removed.
    layers->MergeData(MaxEnergyOf(3), "first");
    EXPECT_EQ(params.MaxEnergy(), 2) << "a source keeps its place";

    remove("second");
    EXPECT_EQ(params.MaxEnergy(), 3);
    remove("nobody");
    remove("first");
    remove("third");
    EXPECT_EQ(params.MaxEnergy(), baseCap);
    EXPECT_EQ(params.RefillEnergySeconds(), basePeriod);
}

TEST_F(LookUps, CostsGetTheStagesSurchargeRoundedDownToHundreds)
{
    Tables::Parse("WorldMapResourceMultiplier\n"
                  "TierType\tIncomePercent\tFacilityCostUpgradeLv2\tFacilityCostUpgradeLv3\tFoodCostUpgradeLv5\n"
                  "string\tint\tint\tint\tint\n"
                  "IRON\t25\t50\t30\t100\n")
        ->OverrideData();
    const MainGameConfig& config = MainGame::Config();
    const auto cash = [](int64_t amount) { return GeneralResourceData(RESOURCE_CONSUMABLES::Cash, amount); };
    EXPECT_EQ(config.GetWorldMapIncome(), 0.25f);
    // The level picks the percentage, and the sum is then cut to hundreds: 1234 plus 50 percent is
    // 1851, so 1800. Levels without a column, 1 here and 6 for food, add nothing but are still
    // rounded, to 1200.
    EXPECT_EQ(config.GetWorldMapFacilityCostUpgrade(cash(1234), 1).ValueLong(), 1200);
    EXPECT_EQ(config.GetWorldMapFacilityCostUpgrade(cash(1234), 2).ValueLong(), 1800);
    // On paper 3000 plus 30 percent is 3900. A product a hair below that loses a whole hundred, as
    // it does with a float factor, since 1.3f is slightly less than 1.3.
    EXPECT_EQ(config.GetWorldMapFacilityCostUpgrade(cash(3000), 3).ValueLong(), 3800);
    EXPECT_EQ(config.GetWorldMapFoodCostUpgrade(cash(1234), 5).ValueLong(), 2400);
    EXPECT_EQ(config.GetWorldMapFoodCostUpgrade(cash(1234), 6).ValueLong(), 1200);
}

TEST_F(LookUps, AFacilitysNameMayCarryItsSlot)
{
    EXPECT_EQ(MainGame::Config().GetFacilityResourceNameSlotIndex("HallTable1_02#10201#7"), 10201);
    // A slot that is not a number falls back to 10101, and a third part, such as #7 above, is
    // ignored.
    EXPECT_EQ(MainGame::Config().GetFacilityResourceNameSlotIndex("HallTable1_02#abc"), 10101);

    const GeneralResourceData table(RESOURCE_GROUP::Facility, "HallTable1_02#10202", 1);
    EXPECT_THAT(Utils().GetResourceNameFromGeneralResourceData(table), testing::EndsWith(" #2"));
    EXPECT_EQ(Utils().GetSpriteFromGeneralResourceData(table), Sprite("facility/HallTable_02"));
}

TEST_F(LookUps, EveryResourceHasAPictureAndAName)
{
    const auto expectShown = [](RESOURCE_GROUP group, const std::string& name) {
        const GeneralResourceData resource(group, name, 1);
        EXPECT_TRUE(Utils().GetSpriteFromGeneralResourceData(resource, true)) << name;
        EXPECT_NE(Utils().GetResourceNameFromGeneralResourceData(resource), "") << name;
        EXPECT_NE(Utils().GetResourceDescriptionFromGeneralResourceData(resource), "") << name;
    };
    // The loaded tables are walked in full, so a new row without a picture, name or description
    // fails here under its own name.
    for (const auto* row : FacilityConfigs::Instance->dataArray())
        expectShown(RESOURCE_GROUP::Facility, row->FacilityName);
    for (const auto* row : MenuConfigs::Instance->dataArray())
        expectShown(RESOURCE_GROUP::Menu, row->MenuName);
    for (const auto* row : StaffConfigs::Instance->dataArray())
        expectShown(RESOURCE_GROUP::Staff, row->StaffName);
    for (const auto* row : SkinStaffConfigs::Instance->dataArray())
        expectShown(RESOURCE_GROUP::SkinStaff, row->SkinName);
    expectShown(RESOURCE_GROUP::Consumables, "Cash");
    expectShown(RESOURCE_GROUP::ResourceStorage, "FourLeafClover");
    expectShown(RESOURCE_GROUP::General, "SkipAds");
}

TEST_F(LookUps, AddedPicturesWinAndUnknownNamesFallBack)
{
    DataController::GetValue<IconResourceAllManager>()->AddSpriteList({{"Cash", Sprite("resource/Diamond")}});
    EXPECT_EQ(
        Utils().GetSpriteFromGeneralResourceData(RESOURCE_GROUP::Consumables, "Cash"), Sprite("resource/Diamond"));
    EXPECT_EQ(Utils().GetSpriteFromOfferName("NoSuchOffer"), Sprite("offer/Default"));
    EXPECT_FALSE(Utils().GetSpriteFromGeneralResourceData("Nonsense", ""));
    EXPECT_EQ(Utils().GetResourceNameFromGeneralResourceData({"Facility", "Throne_01#10102", "1"}), "");
    EXPECT_EQ(Utils().GetRarityColor("Tartan").RarityType, RarityType::Gray);
    EXPECT_EQ(Utils().MergeColor(ColorSupport::Red, "5"), "<color=#E94B3CFF>5</color>");
}

TEST_F(LookUps, WhatIsNotThereIsLoggedAndGivesTheFallback)
{
    std::vector<std::string> lines;
    Log::SetSink([&](Log::Level, std::string_view line) { lines.emplace_back(line); });
    const Sprite offer = Utils().GetSpriteFromOfferName("NoSuchOffer");
    // With the list emptied even Gray cannot be found, which forces the last fallback, a nameless
    // colour. The list goes back before the checks run, so a failing check cannot leave it empty.
    const auto colors = std::exchange(MainGame::Instance->RarityColorList, {});
    const RarityColor rarity = Utils().GetRarityColor(RarityType::Gray);
    MainGame::Instance->RarityColorList = colors;
    Log::SetSink([](Log::Level, std::string_view) { });

    EXPECT_EQ(offer, Sprite("offer/Default"));
    EXPECT_EQ(rarity.Name, "");
    EXPECT_THAT(
        lines, testing::ElementsAre(testing::HasSubstr("Not exist offer: NoSuchOffer"), testing::HasSubstr("Gray")));
}

} // namespace
} // namespace ct
