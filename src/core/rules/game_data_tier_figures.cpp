/*
 * Works out the figures that the tier gives a restaurant: how fast guests come, how long they
 * queue, how much they order, the cash supply and the income for time away. They rest on the
 * current tier's row, and some add bonuses from facilities, staff, the world map or a boost.
 * Offline income runs as a chain: cash per minute, times the capped minutes, is the amount that
 * CollectOfflineIncome pays out before it clears the stored minutes.
 */
#include "core/rules/game_data_tier.h"

#include "config/boost_tables.h"
#include "config/menu_tables.h"
#include "core/game_data.h"
#include "core/hub/main_game_config.h"
#include "core/hub/main_single_params.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_facility.h"
#include "core/scene_link.h"
#include "events/boosts/boost_campaign_controller.h"
#include "online/analytics/analytics_log_tracking.h"
#include "platform/platform.h"
#include "progression/notifications/local_notification_controller.h"
#include "progression/world_map/world_map_controller.h"

#include <algorithm>

namespace ct {

namespace {

/// The first tables of a restaurant order as little as the tier allows.
constexpr int64_t kLastEasyOrder = 4;

UserResource& Restaurant()
{
    return MainGame::UserResourceManager().GetUserResourceByCurrentScene();
}

float CustomerBoost()
{
    if (!BoostCampaignController::IsBoosting(BoostType::BoostCustomer, WorldMapController::WorldMapTypeCurrent()))
        return 0;
    // The row holds a percentage, so 50 gives 0.5. A missing row counts as no boost.
    const auto* row = ConfigBoostCampaignCustomers::Instance->Index_ParamName.Find("CUSTOMER_COME_FASTER");
    return row ? static_cast<float>(row->ParamValue) / 100 : 0;
}

std::string_view SourceLabel(COLLECT_OFFLINE_TYPE type)
{
    if (type == COLLECT_OFFLINE_TYPE::GEM_X2)
        return "Collect offline Cash by Diamonds";
    return type == COLLECT_OFFLINE_TYPE::ADS_X2 ? "Collect offline Cash by Ads" : "Collect offline Cash by default";
}

} // namespace

float GameDataTier::CustomerSpawnTime()
{
    const float pace = 1 + GameData::Facility().GetPropertiesPercent(FACILITY_PROPERTIES::CUSTOMER_INCOME)
        + SceneLink::Ask().IncomeCustomer() + CustomerBoost()
        + static_cast<float>(TierAchievementDataInWorldMapLimit()->CustomerArrivalsIncreasePercent) / 100;
    const auto seconds = static_cast<float>(MainGame::SingleParams().NPCSpawnTime());
    // A sum of zero or less would give an infinite or negative time, so the base time is used
    // then.
    return pace > 0 ? seconds / pace : seconds;
}

float GameDataTier::CustomerQueueTime()
{
    return (GameData::Facility().GetPropertiesPercent(FACILITY_PROPERTIES::QUEUE_TIME) + 1)
        * static_cast<float>(TierAchievementDataInWorldMapLimit()->CustomerQueueTime);
}

int32_t GameDataTier::NumberOfDishesToOrder()
{
    const int64_t orders = Restaurant().OrderNumber;
    // A scripted row for the coming order wins over the tier, even among the easy orders. The
    // table is keyed by text, so a count of 6 looks up "7".
    if (const auto* scripted = OrderConfig::Instance->Index_OrderNumber.Find(std::to_string(SaturatingAdd(orders, 1))))
        return scripted->NumberOfDishes;
    const TierLibData* tier = TierAchievementDataInWorldMapLimit();
    if (orders <= kLastEasyOrder)
        return tier->MinDishesPerNPC;
    return platform::Current().random.Range(tier->MinDishesPerNPC, SaturatingAdd(tier->MaxDishesPerNPC, 1));
}

int64_t GameDataTier::CashSupply()
{
    return TierAchievementDataInWorldMapLimit()->CashSupply;
}

int32_t GameDataTier::OfflineIncomeCashPerMin()
{
    const auto tierCash = static_cast<float>(TierAchievementDataInWorldMapLimit()->OfflineIncomeCash);
    // The world map bonus raises the tier's cash but not the owners' share. With 100 from the
    // tier, a bonus of 0.25 and 30 from the owners, a minute brings 125 + 30 = 155.
    const auto withBonus = Saturate<int32_t>((1 + MainGame::Config().GetWorldMapIncome()) * tierCash);
    return SaturatingAdd(Restaurant().OfflineIncomeOwners.Get(), withBonus);
}

int32_t GameDataTier::OfflineIncomeCash()
{
    const int32_t limit = TierAchievementDataInWorldMapLimit()->OfflineIncomeTime;
    // Negative minutes count as 0, and time beyond the tier's limit earns nothing: 500 minutes
    // under a limit of 120 pay for 120.
    const int32_t minutes = std::min(std::max(Restaurant().OfflineTime.OfflineMins.Get(), 0), limit);
    return SaturatingMultiply(minutes, OfflineIncomeCashPerMin());
}

int64_t GameDataTier::CollectOfflineIncome(COLLECT_OFFLINE_TYPE type, GeneralResourceData& reward)
{
    UserResourceManager& wallet = MainGame::UserResourceManager();
    const bool isDoubled = type == COLLECT_OFFLINE_TYPE::GEM_X2 || type == COLLECT_OFFLINE_TYPE::ADS_X2;
    // Widened to 64 bits before doubling, since the 32-bit income may already be at its maximum.
    const int64_t amount = int64_t{OfflineIncomeCash()} * (isDoubled ? 2 : 1);
    reward.SetValue(amount);
    wallet.Add(reward);
    AnalyticsLogTracking::TrackingEarnResource(SourceLabel(type), reward.ResourceGroup, reward.ResourceName, amount);

    if (type == COLLECT_OFFLINE_TYPE::GEM_X2) {
        const GeneralResourceData price(RESOURCE_CONSUMABLES::Diamond, kDiamondsToDoubleOfflineIncome);
        wallet.Sub(price);
        AnalyticsLogTracking::TrackingSpendResource(
            "Collect offline Cash by Diamond", price.ResourceGroup, price.ResourceName, price.ValueLong());
    }

    // The amount was worked out from these minutes, so they are cleared after it; a second call
    // would otherwise pay for the same absence again.
    Restaurant().OfflineTime.OfflineMins = 0;
    if (LocalNotificationController::Instance)
        LocalNotificationController::Instance->ResetOfflineTimeNotify();
    return amount;
}

} // namespace ct
