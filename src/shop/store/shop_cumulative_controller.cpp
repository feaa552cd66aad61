/*
 * Shows the player's progress on the ladder: a bar towards the level in progress, a row for each
 * level and a side bar along the rows. LoadingUI refills all of it whenever the tab is enabled,
 * and Refresh does the same for a tab that is already showing.
 */
#include "shop/store/shop_cumulative_controller.h"

#include "config/shop_tables.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "data/shop_records.h"
#include "data/user_data.h"
#include "engine/templates/component_type.h"
#include "engine/ui/widgets/slider.h"
#include "framework/text/localization.h"
#include "shop/store/views/shop_cumulative_item.h"

namespace ct {

REGISTER_COMPONENT(ShopCumulativeController, Component)

void ShopCumulativeController::Refresh()
{
    // A hidden tab can wait, since OnEnabled loads it when it is shown.
    if (IsActiveInHierarchy())
        LoadingUI();
}

void ShopCumulativeController::LoadingUI()
{
    ClearCached();
    const int32_t points = GetCurrentPoints();
    const int32_t required = GetCurrentRequiredPoints();
    TxtTopLevel->SetText(Localize("ShopVipLv", GetCurrentDoingLevel()));
    TxtSliderValue->SetText(Format("{0}/{1}", points, required));
    SliderTop->SetValue(static_cast<float>(points) / static_cast<float>(required));

    const auto levels = ShopCumulativeConfig::Instance->dataArray();
    MaskedList<int64_t>& claims = UserData::ShopData().CumulativeClaimTimestampList;
    // Grows but never shrinks, so that claims outlast a shorter table. This comes before the rows
    // load, so that each level has its entry.
    claims.resize(std::max(claims.size(), levels.size()));
    for (size_t i = 0; i < levels.size(); ++i) {
        // Rows from an earlier load are filled again, and only a level without one gets a copy.
        if (i == ShopCumulativeItems.size())
            ShopCumulativeItems.push_back(Clone(RowPattern, RowPattern->GetNode()->Parent().Get()));
        ShopCumulativeItems[i]->LoadingUI(static_cast<int32_t>(i) + 1, *levels[i]);
    }
    LoadSideSlider();
}

// The bar runs from the first level's badge to the last one's, and the rows are all of one height.
void ShopCumulativeController::LoadSideSlider()
{
    const auto levels = ShopCumulativeConfig::Instance->dataArray();
    int64_t points = MainGame::UserResourceManager().GetResourceConsumableValue(RESOURCE_CONSUMABLES::VIPPoints);
    // A single level leaves no stretch to fill, and the last line would divide by zero.
    if (levels.size() < 2 || points <= levels.front()->PointRequired)
        return SliderSide->SetValue(0);

    const float step = RowPattern->Get<Box>()->GivenSize().y;
    float filled = 0;
    points -= levels.front()->PointRequired;
    for (const auto* level : levels.subspan(1)) {
        if (points < level->PointRequired) {
            // Only the part between two badges shows progress. With rows of 200, levels needing
            // 10, 20 and 40, and 40 points, 30 remain after the first level. The second fills 200
            // and leaves 10, the third adds (200 - 45 - 47) * 0.25 + 45 = 72, and the bar stands
            // at 272 / 400 = 0.68.
            const float share = static_cast<float>(points) / static_cast<float>(level->PointRequired);
            filled += (step - BadgeBelow - BadgeAbove) * share + BadgeBelow;
            break;
        }
        filled += step;
        points -= level->PointRequired;
    }
    SliderSide->SetValue(filled / (step * static_cast<float>(levels.size() - 1)));
}

} // namespace ct
