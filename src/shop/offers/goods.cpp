/*
 * Changes the player's resources and tells analytics of each change in the same step, while the
 * toasts are a separate call, so a caller can grant without showing.
 */
#include "shop/offers/goods.h"

#include "common/tooltips/tool_tip_view.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "online/analytics/analytics_log_tracking.h"

namespace ct::Goods {

void Grant(std::span<const GeneralResourceData> goods, std::string_view source)
{
    // Equal entries are not merged: two of 50 are added twice and reported twice. An empty list
    // does nothing.
    for (const GeneralResourceData& good : goods) {
        MainGame::UserResourceManager().Add(good);
        AnalyticsLogTracking::TrackingEarnResource(source, good.ResourceGroup, good.ResourceName, good.ValueLong());
    }
}

void Pay(const GeneralResourceData& price, std::string_view purpose)
{
    MainGame::UserResourceManager().Sub(price);
    AnalyticsLogTracking::TrackingSpendResource(purpose, price.ResourceGroup, price.ResourceName, price.ValueLong());
}

void ShowGained(std::span<const GeneralResourceData> goods)
{
    for (const GeneralResourceData& good : goods)
        ToolTipView::ShowResourceValue(good);
}

} // namespace ct::Goods
