/*
 * Builds the localized name of a tier from a stage's text key and a step, which is either the
 * level within the tier type or the word for the maximum. The public functions differ in the stage
 * and the step that they hand to Name, where a missing stage is dealt with.
 */
#include "core/rules/tier_texts.h"

#include "config/world_map_tables.h"
#include "core/game_data.h"
#include "core/hub/main_game_config.h"
#include "core/main_game.h"
#include "core/rules/game_data_tier.h"
#include "framework/text/localization.h"
#include "framework/text/localized_text.h"
#include "platform/log.h"
#include "progression/world_map/world_map_controller.h"

namespace ct::TierTexts {
namespace {

const WorldMapConfigLibData* StageOf(const TierLibData& tier)
{
    return MainGame::Config().GetWorldMapConfigByTierType(tier.TierType);
}

template <class Step>
std::string Name(const WorldMapConfigLibData* stage, const TierLibData& tier, const Step& step)
{
    if (!stage) {
        Log::Error("[TierTexts] {} belongs to no stage", tier.TierName);
        return {};
    }
    return LocalizedText::FirstWordToUpper(Localize(stage->StageLocalize + "_LV", step));
}

int32_t LevelInTier(const TierLibData& tier)
{
    return GameData::Tier().GetLevelInTier(tier.TierType, tier.TierName);
}

} // namespace

std::string Level(const TierLibData& tier)
{
    return Name(StageOf(tier), tier, LevelInTier(tier));
}

std::string Level(std::string_view tierName)
{
    // The empty name is caught first, because the look-up answers an unknown name with the first
    // row and would name a tier that nobody asked for.
    return tierName.empty() ? std::string() : Level(*GameData::Tier().TierLibDataByName(tierName));
}

std::string LevelOnCurrentStage(const TierLibData& tier)
{
    return Name(WorldMapController::CurrentStage(), tier, LevelInTier(tier));
}

std::string Max(const TierLibData& tier)
{
    return Name(StageOf(tier), tier, Localize("Max"));
}

} // namespace ct::TierTexts
