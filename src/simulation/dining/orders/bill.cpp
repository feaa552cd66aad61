/*
 * Turns a list of dishes into receipt lines, a total and a profit, all worked out once in the
 * constructor. One factor from tier and world map scales the prices but not the costs, and the tip
 * is reckoned from the finished profit.
 */
#include "simulation/dining/orders/bill.h"

#include "config/menu_tables.h"
#include "core/game_data.h"
#include "core/hub/main_game_config.h"
#include "core/main_game.h"
#include "core/rules/game_data_menu.h"
#include "core/rules/game_data_tier.h"
#include "engine/base/numbers.h"
#include "events/boosts/boost_campaign_controller.h"
#include "platform/log.h"
#include "progression/world_map/world_map_controller.h"

#include <algorithm>

namespace ct {

static float PriceFactor()
{
    const auto tierPercent
        = static_cast<float>(GameData::Tier().TierAchievementDataInWorldMapLimit()->BillIncomePercent);
    return tierPercent / 100 + MainGame::Config().GetWorldMapIncome() + 1;
}

Bill::Bill(std::span<const Menu> dishes)
    : Profit(RESOURCE_CONSUMABLES::Cash, 0)
{
    const float factor = PriceFactor();
    int64_t prices = 0;
    int64_t costs = 0;
    for (const Menu& dish : WithoutRepeats(dishes)) {
        const MenuLevelConfigsLibData* level = GameData::Menu().MenuLevelConfigData(dish.MenuName);
        if (!level) {
            Log::Error("[Bill] The dish {} has no price", dish.MenuName);
            continue;
        }
        // A dish without a price leaves no line, so the currency comes from the first dish that
        // has one.
        if (Lines.empty()) {
            Profit.ResourceGroup = level->ResourceGroup;
            Profit.ResourceName = level->ResourceName;
        }
        // The loop meets each name once, so the amount has to be counted in the full list.
        const BillLine& line = Lines.emplace_back(BillLine{
            .MenuName = dish.MenuName,
            .Amount = static_cast<int32_t>(std::ranges::count(dishes, dish.MenuName, &Menu::MenuName)),
            .Price = Saturate<int32_t>(factor * static_cast<float>(level->ResourceValuePrice)),
            .Cost = level->ResourceValueCost,
        });
        // Two dishes at 150 that cost 30 each add 300 and 60, a profit of 240. The products are 64
        // bits wide until the sums are narrowed below.
        prices += int64_t{line.Amount} * line.Price;
        costs += int64_t{line.Amount} * line.Cost;
    }
    Consumption = Saturate<int32_t>(prices);
    Profit.SetValue(Saturate<int32_t>(prices - costs));
}

int64_t Bill::Tip() const
{
    return BoostCampaignController::GetTip(Profit.ValueLong(), WorldMapController::WorldMapTypeCurrent());
}

} // namespace ct
