/*
 * Gathers the restaurant's figures once, when the view is created, and writes them into localized
 * labels beside the tier medal. Values held as fractions go through Percent, while the tier's own
 * percentages are shown as stored. Nothing here refreshes the labels later, so a change made while
 * the view is open does not appear.
 */
#include "screens/store/tiers/popup_tier_statistic_view.h"

#include "core/game_data.h"
#include "core/hub/main_game_sound.h"
#include "core/main_game.h"
#include "core/rules/game_data_facility.h"
#include "core/rules/game_data_tier.h"
#include "core/scene_link.h"
#include "engine/templates/component_type.h"
#include "framework/text/localization.h"
#include "screens/store/tiers/tier_pieces.h"

#include <cmath>

namespace ct {

REGISTER_COMPONENT(PopupTierStatisticView, BaseView)

namespace {

/// To a hundredth, so that a sum of fractions does not read 7.0000005.
float Percent(float fraction)
{
    // A fraction of 0.12346 becomes 1234.6, rounds to 1235 and is returned as 12.35.
    return std::round(fraction * 10000) / 100;
}

} // namespace

void PopupTierStatisticView::OnCreated()
{
    GameDataTier& tiers = GameData::Tier();
    const GameDataFacility& facilities = GameData::Facility();
    const TierLibData& tier = *tiers.TierAchievementDataInWorldMapLimit();
    // The medal is drawn as topped out only if this is the last tier of its type and the real tier
    // is already higher. The address comparison relies on both lookups returning the same table
    // row.
    Medal->Show(tier, &tier == tiers.GetTierLimitMax(tier.TierType) && tiers.IsTierRealHigher(tier.Level));

    // All three parts must be fractions before they are added, so the tier's whole percent is
    // divided by 100: 15 becomes 0.15. The cast keeps that division in floating point.
    const float arrivals = SceneLink::Ask().IncomeCustomer()
        + facilities.GetPropertiesPercent(FACILITY_PROPERTIES::CUSTOMER_INCOME)
        + static_cast<float>(tier.CustomerArrivalsIncreasePercent) / 100;
    TxtRestaurantBillIncome->SetRichText(Localize("RestaurantBillIncome", tier.BillIncomePercent));
    TxtIncomingCustomers->SetRichText(Localize("TotalIncomingCustomers", Percent(arrivals)));
    TxtOfflineIncome->SetRichText(Localize("RestaurantOfflineIncome", tier.OfflineIncomeTime));
    TxtCurrentIncome->SetRichText(Localize("CurrentIncomeValue", tiers.OfflineIncomeCashPerMin()));
    TxtSinkCapacity->SetRichText(Localize("SinkCapacityValue", facilities.GetDirtyDishLimit()));
    TxtWashingSpeed->SetRichText(Localize("WashingSpeedValue", Percent(facilities.GetWashingSpeed())));
}

void PopupTierStatisticView::OnBackKey()
{
    MainGame::Sound().PlaySound(AudioLibrarySounds::ui_popup_close);
    Close();
}

} // namespace ct
