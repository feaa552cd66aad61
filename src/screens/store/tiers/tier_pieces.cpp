/*
 * Draws three reusable parts of the tier screens: a medal, a list of benefits and a rating bar.
 * TierMedal looks up its level and stars through GameData, while the other two work from their
 * arguments alone. Those two switch their lines or colours off as well as on, so they can be
 * filled again with other figures.
 */
#include "screens/store/tiers/tier_pieces.h"

#include "common/stars/tier_star_controller.h"
#include "core/game_data.h"
#include "core/main_game.h"
#include "core/rules/game_data_tier.h"
#include "core/utils/main_game_utils.h"
#include "engine/templates/component_type.h"
#include "framework/text/localization.h"

namespace ct {

REGISTER_COMPONENT(TierMedal, Component)
REGISTER_COMPONENT(TierBenefits, Component)
REGISTER_COMPONENT(TierRatingLine, Component)

void TierMedal::Show(const TierLibData& tier, bool isMax)
{
    ImgMedal->SetSprite(MainGame::Utils().GetSpriteFromGeneralResourceData(RESOURCE_GROUP::General, tier.TierType));
    TxtLevel->SetText(Localize("UI_Lv", GameData::Tier().GetLevelInTier(tier.TierType, tier.TierName)));
    if (isMax)
        return TierStarController->SetStarForTierMax();
    int32_t star = 0;
    int32_t total = 0;
    GameData::Tier().GetStarInTierType(tier.TierName, star, total);
    TierStarController->SetStarForTier(star, total);
}

void TierMedal::SetReached(bool isReached)
{
    ImgMedal->Tint = isReached ? Color{} : ColorUnreached;
    // Show does not switch the stars back on, so a medal once marked unreached needs
    // SetReached(true) to get them back.
    TierStarController->SetActive(isReached);
}

void TierBenefits::Show(const TierLibData& tier, bool isOfflineAlwaysShown)
{
    ObjRestaurantBillIncome->SetActive(tier.BillIncomePercent > 0);
    TxtRestaurantBillIncome->SetRichText(Localize("RestaurantBillIncome", tier.BillIncomePercent));
    ObjIncomingCustomers->SetActive(tier.CustomerArrivalsIncreasePercent > 0);
    TxtIncomingCustomers->SetRichText(Localize("IncomingCustomers", tier.CustomerArrivalsIncreasePercent));
    // With isOfflineAlwaysShown the line stays even at an OfflineIncomeTime of 0.
    ObjOfflineIncome->SetActive(isOfflineAlwaysShown || tier.OfflineIncomeTime > 0);
    TxtOfflineIncome->SetRichText(Localize("RestaurantOfflineIncome", tier.OfflineIncomeTime));
}

float TierRatingLine::Show(int64_t held, int32_t need)
{
    const bool isMet = held >= need;
    TxtRating->SetText(Format("/{0}", need));
    TxtGreen->SetActive(isMet);
    TxtRed->SetActive(!isMet);
    (isMet ? TxtGreen : TxtRed)->SetText(std::to_string(held));
    // Holding 30 of 40 gives 0.75, while 50 of 40 is met and stays at 1. A need of 0 or less also
    // counts as full, which keeps zero out of the division.
    const float share = isMet || need <= 0 ? 1 : static_cast<float>(held) / static_cast<float>(need);
    SliderRating->SetValue(share);
    return share;
}

} // namespace ct
