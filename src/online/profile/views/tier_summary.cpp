/*
 * Fills a widget's medal, texts and stars from a tier row, with an optional stage row supplying
 * the name, and switches to a separate display when the tier is at its maximum.
 */
#include "online/profile/views/tier_summary.h"

#include "config/tier_tables.h"
#include "config/world_map_tables.h"
#include "core/game_data.h"
#include "core/main_game.h"
#include "core/rules/game_data_tier.h"
#include "core/utils/main_game_utils.h"
#include "engine/templates/component_type.h"
#include "framework/text/localization.h"
#include "platform/log.h"
#include "platform/unicode.h"

namespace ct {

REGISTER_COMPONENT(TierSummary, Component)

void TierSummary::Show(const TierLibData* found, const WorldMapConfigLibData* stage)
{
    if (!found)
        return Log::Warning("[TierSummary] No tier is reached");
    const TierLibData& tier = *found;
    if (!stage)
        Log::Warning("[TierSummary] No stage for the tier type {}", tier.TierType);
    int32_t star = 0, total = 0;
    GameData::Tier().GetStarInTierType(tier.TierName, star, total);
    // A full set of stars is not enough for the maximum: the tier's level must also pass
    // IsTierRealHigher. If it does not, 5 of 5 stars still gives the text "5" and passes 5 and 5
    // to the star controller.
    const bool isMax = star >= total && GameData::Tier().IsTierRealHigher(tier.Level);
    const std::string level = isMax ? Localize("Max") : std::to_string(star);

    ImgMedal->SetSprite(MainGame::Utils().GetSpriteFromGeneralResourceData(RESOURCE_GROUP::General, tier.TierType));
    TxtLevel->SetText(Localize("UI_Lv", star));
    TxtTier->SetText(stage ? platform::ToUpper(Localize(stage->StageLocalize + "_LV", level)) : "");
    if (isMax)
        StarController->SetStarForTierMax();
    else
        StarController->SetStarForTier(star, total);
}

} // namespace ct
