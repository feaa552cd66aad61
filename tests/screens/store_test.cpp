#include "core/game_data.h"
#include "core/rules/game_data_facility.h"
#include "screens/menu/entity_menu_ui.h"
#include "screens/store/facility_effects.h"
#include "screens/store/facility_model.h"
#include "screens/store/store_areas.h"
#include "support/hub_test.h"

namespace ct {
namespace {

using FacilityStoreTest = HubTest;

TEST_F(FacilityStoreTest, TheWashingPreviewIsWhatTheUpgradeBrings)
{
    constexpr int32_t kSlot = GameDataFacility::kFirstSlot;
    const auto washing = [] {
        const std::vector<FacilityEffect> effects
            = FacilityEffectsOf(FacilityModel::LoadConfig("KitchenSink_01", kSlot).value());
        const auto line = std::ranges::find(effects, "Washing Speed", &FacilityEffect::Name);
        return effects.at(static_cast<size_t>(line - effects.begin()));
    };
    GameData::Facility().UnlockedFacility(kSlot, FACILITY_TYPE::KitchenSink, "KitchenSink_01", true);
    const FacilityEffect before = washing();
    GameData::Facility().UpgradeFacility(kSlot, FACILITY_TYPE::KitchenSink, "KitchenSink_01", 2);

    EXPECT_GT(std::stof(before.NewValue), std::stof(before.Value));
    EXPECT_FLOAT_EQ(std::stof(before.NewValue), std::stof(washing().Value));
}

TEST(StoreAreas, ARoomsFirstAreaHasTheRoomsSubTab)
{
    using enum DiningArea;
    for (const auto& [area, subTab] :
        {std::pair{VIP101, 1}, {VIP201, 2}, {VIP301, 3}, {VIP2, 2}, {VIP102, 12}, {VIP303, 33}, {Hall, 1}, {Hall2, 2}})
        EXPECT_EQ(StoreAreas::SubTabOf(area), static_cast<SUB_TAB>(subTab)) << ToString(area);
}

TEST(MenuCard, CutsADescriptionAtAPause)
{
    EXPECT_EQ(EntityMenuUI::Truncate("Crème brûlée", 12), "Crème brûlée");
    EXPECT_EQ(EntityMenuUI::Truncate("Crème brûlée, warm", 14), "Crème brûlée,...");
    EXPECT_EQ(EntityMenuUI::Truncate("Crème brûlée, warm", 10), "Crème...");
    EXPECT_EQ(EntityMenuUI::Truncate("Éclairissimo", 8), "Éclai...");
}

} // namespace
} // namespace ct
