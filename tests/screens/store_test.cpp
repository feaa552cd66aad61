/*
 * Covers the store from its rules to its popups: the effect lines of an upgrade, the areas a tab
 * is made of, links that open a certain area, and the tier popups. Two plain tests at the end
 * check a sub-tab mapping and the shortening of menu texts without starting a game. The rule tests
 * replace the facility tables with a few rows so that the expected figures can be worked out by
 * hand, while the popup tests use the game's own tables and look at what is on display.
 */
#include "core/game_data.h"
#include "core/rules/game_data_facility.h"
#include "core/rules/game_data_tier.h"
#include "framework/data_controller.h"
#include "framework/views/view_manager.h"
#include "screens/menu/entity_menu_ui.h"
#include "screens/store/facility_effects.h"
#include "screens/store/facility_model.h"
#include "screens/store/popup_store_view.h"
#include "screens/store/store_areas.h"
#include "support/game_test.h"
#include "support/hub_test.h"
#include "support/rules_test.h"

namespace ct {
namespace {

using FacilityStoreTest = HubTest;

TEST_F(FacilityStoreTest, TheWashingPreviewIsWhatTheUpgradeBrings)
{
    constexpr int32_t kSlot = GameDataFacility::kFirstSlot;
    // The model is loaded anew at each call, so a call after the upgrade sees the new star. If the
    // line is missing, find returns the end and at throws, which fails the test instead of reading
    // past the list.
    const auto washing = [] {
        const std::vector<FacilityEffect> effects
            = FacilityEffectsOf(FacilityModel::LoadConfig("KitchenSink_01", kSlot).value());
        const auto line = std::ranges::find(effects, "Washing Speed", &FacilityEffect::Name);
        return effects.at(static_cast<size_t>(line - effects.begin()));
    };
    GameData::Facility().UnlockedFacility(kSlot, FACILITY_TYPE::KitchenSink, "KitchenSink_01", true);
    const FacilityEffect before = washing();
    GameData::Facility().UpgradeFacility(kSlot, FACILITY_TYPE::KitchenSink, "KitchenSink_01", 2);

    // Without a real gain, the comparison below would also hold for a preview that merely repeats
    // the current value.
    EXPECT_GT(std::stof(before.NewValue), std::stof(before.Value));
    // The value promised before the upgrade is the current value after it. stof stops at a unit
    // such as a percent sign, so only the numbers are compared.
    EXPECT_FLOAT_EQ(std::stof(before.NewValue), std::stof(washing().Value));
}

/// A hall table whose city's own model is not the first of the catalogue.
struct StoreTablesTest : RulesTest {
    void SetUp() override
    {
        // The base set-up comes first, so that the tables below are laid over a game that already
        // has its own.
        RulesTest::SetUp();
        // The default model stands second on purpose: code that simply took the first row would
        // pick HallTable1_01.
        UseTable("FacilityConfigs", "FacilityName FacilityType FacilitySetNames IsDefault:int",
            {"HallTable1_01 HallTable1 DefaultNewYork 0", "HallTable1_02 HallTable1 DefaultVenice 1"});
        UseTable("FacilityLevelConfigs",
            "FacilityName Star:int CostResourceGroup CostResourceName CostResourceValue FacilityRating:int "
            "RequiredFacilityName RequiredFacilityStar:int",
            {"HallTable1_01 1 Consumables Cash 300 7 - 0", "HallTable1_02 1 Consumables Cash 400 2 - 0",
                "HallTable1_02 2 Consumables Cash 900 3 - 0"});
        // Two properties on the same model, so that the first effect line can be told from the
        // second.
        UseTable("FacilityProperties", "FacilityName Star:int Properties ValueFloat:float",
            {"HallTable1_02 1 DINING_SPEED 10", "HallTable1_02 2 DINING_SPEED 25", "HallTable1_02 1 BILL_SPEED 5",
                "HallTable1_02 2 BILL_SPEED 7"});
    }
};

TEST_F(StoreTablesTest, AClosedAreaBillsTheCitysOwnModel)
{
    // The second sub-tab of the hall starts at slot 10201, and its bill has a single entry, the
    // table for this city.
    const std::optional<StoreArea> area = StoreAreas::AreaOf(STORE_TAB::HALL_TAB, SUB_TAB::SUB2_TAB);
    ASSERT_TRUE(area);
    EXPECT_EQ(area->slotIndexClean, 10201);
    ASSERT_EQ(area->facilityUnlock.size(), 1U);
    EXPECT_EQ(area->facilityUnlock.front()->FacilityName, "HallTable1_02");
}

TEST_F(StoreTablesTest, OnlyTheFirstLineGivesItsGainToOneDecimal)
{
    GameData::Facility().UnlockedFacility(
        GameDataFacility::kFirstSlot, FACILITY_TYPE::HallTable1, "HallTable1_02", true);
    const std::vector<FacilityEffect> effects
        = FacilityEffectsOf(FacilityModel::LoadConfig("HallTable1_02", GameDataFacility::kFirstSlot).value());
    // The first line goes from 10 to 25 and shows a gain of 15.0 with one decimal. The second goes
    // from 5 to 7 and shows a plain 2, and its current value has no percent sign.
    ASSERT_EQ(effects.size(), 2U);
    EXPECT_EQ(effects[0].Value, "10.0%");
    EXPECT_EQ(effects[0].NewValue, "25.0%");
    EXPECT_EQ(effects[0].PlusValue, "(+15.0%)");
    EXPECT_EQ(effects[1].Value, "5");
    EXPECT_EQ(effects[1].NewValue, "7.0%");
    EXPECT_EQ(effects[1].PlusValue, "(+2%)");
}

using FacilityStoreLinks = GameTest;

TEST_F(FacilityStoreLinks, ALinkToAnAreaOfAPrivateRoomOpensThatArea)
{
    Stage("city", "Venice");
    Stage("furnished");
    // The session carries the link. It is worked out from a table and its slot, and has to be set
    // before the store is pushed.
    DataController::SetSession(
        SESSION_TYPE::POPUP_STORE, GameData::Facility().EntityGroupInStoreTab(FACILITY_TYPE::VIP2ChairTable, 10201));
    ViewManager::PushView("PopupStore", VIEW_LAYER::POPUP);
    game.Wait(1);
    EXPECT_EQ(PopupStoreView::StoreTabViewHistory(), STORE_TAB::VIP_TAB);
    // Sub-tab 22 is the second area of the second room. The tables of slot 10201 must be listed
    // and those of 10101 must not, so the link reaches the area and not just the room.
    EXPECT_EQ(PopupStoreView::StoreSubTabViewHistory(), SUB_TAB::SUB22_TAB);
    EXPECT_FALSE(Sight::FindAll("PopupStore/VIP2ChairTable_10201").empty());
    EXPECT_TRUE(Sight::FindAll("PopupStore/VIP2ChairTable_10101").empty());
}

using TierScreens = GameTest;

TEST_F(TierScreens, OnlyTheTierPopupTellsOfAnOfflineTimeOf0)
{
    // The record belongs to the loaded tables and is changed in place, hence the cast. The old
    // minutes are kept and put back at the end, so that the table is left as it was found.
    auto& tier = const_cast<TierLibData&>(*GameData::Tier().TierAchievementDataInWorldMapLimit());
    const int32_t minutes = std::exchange(tier.OfflineIncomeTime, 0);
    for (const auto& [view, isShown] : {std::pair{"PopupTier", true}, {"PopupUnlockTier", false}}) {
        ViewManager::PushView(view, VIEW_LAYER::POPUP);
        game.Wait(1);
        ASSERT_TRUE(Sight::IsOpen(view)) << view;
        EXPECT_EQ(!Sight::FindAll(std::string(view) + "/ObjOfflineIncome").empty(), isShown) << view;
        ViewManager::ClearAllView(VIEW_LAYER::POPUP);
        game.Wait(1);
    }
    tier.OfflineIncomeTime = minutes;
}

TEST(StoreAreas, ARoomsFirstAreaHasTheRoomsSubTab)
{
    using enum DiningArea;
    // The first area of a room has the room's number alone, so VIP201 gives 2. Later areas put the
    // room before the area: VIP102 gives 12 and VIP303 gives 33.
    for (const auto& [area, subTab] :
        {std::pair{VIP101, 1}, {VIP201, 2}, {VIP301, 3}, {VIP2, 2}, {VIP102, 12}, {VIP303, 33}, {Hall, 1}, {Hall2, 2}})
        EXPECT_EQ(StoreAreas::SubTabOf(area), static_cast<SUB_TAB>(subTab)) << ToString(area);
}

TEST(MenuCard, CutsADescriptionAtAPause)
{
    // Length is counted in characters and not in bytes: this text has 12 characters but 15 bytes
    // in UTF-8, and is kept whole.
    EXPECT_EQ(EntityMenuUI::Truncate("Crème brûlée", 12), "Crème brûlée");
    // The first 14 characters end in a space, and the cut is made there. The dots come on top of
    // the limit.
    EXPECT_EQ(EntityMenuUI::Truncate("Crème brûlée, warm", 14), "Crème brûlée,...");
    EXPECT_EQ(EntityMenuUI::Truncate("Crème brûlée, warm", 10), "Crème...");
    // With no space to cut at, the word itself is broken and the dots count towards the limit: 5
    // letters and 3 dots make 8.
    EXPECT_EQ(EntityMenuUI::Truncate("Éclairissimo", 8), "Éclai...");
}

} // namespace
} // namespace ct
