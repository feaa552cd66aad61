/*
 * Draws the small parts that the world map popups are built from: a stage's picture and name, a
 * pin in its state of progress, and one line for a reward. ShowStage is shared by the pins and the
 * popups. A reward is first sorted by TypeOf, which tells the caller which pattern to copy, and
 * the copy's Show then fills the widgets that belong to its UnlockType.
 */
#include "progression/world_map/views/world_map_pieces.h"

#include "config/world_map_tables.h"
#include "core/game_data.h"
#include "core/hub/main_game_config.h"
#include "core/main_game.h"
#include "core/rules/game_data_tier.h"
#include "core/utils/main_game_utils.h"
#include "engine/templates/component_type.h"
#include "framework/text/localization.h"
#include "framework/text/localized_text.h"
#include "platform/log.h"
#include "progression/world_map/world_map_controller.h"

namespace ct {

REGISTER_COMPONENT(WorldMapStageData, Component)
REGISTER_COMPONENT(WorldMapUnlockItem, Component)

void ShowStage(const WorldMapConfigLibData& stage, Image& picture, Label& name)
{
    picture.SetSprite(MainGame::Utils().GetSpriteFromWorldMapName(stage.ResourceGeneralIconName));
    name.SetText(LocalizedText::FirstWordToUpper(Localize(stage.StageLocalize)));
}

void WorldMapStageData::Show(Progress progress)
{
    const std::string_view region = ToString(WorldMapRegionName);
    const std::string_view stage = ToString(WorldMapStageName);
    // A missing row costs the pin only its picture and name; the state marks below are still set.
    if (const WorldMapConfigLibData* row = MainGame::Config().GetWorldMapConfigLibData(region, stage))
        ShowStage(*row, *StageImage, *TxtStageName);
    else
        Log::Error("[WorldMap]: Not exist config map {}", region);

    const bool isClaimed = WorldMapController::IsClaimedReward(region, stage);
    // A passed stage shows exactly one of the two marks, depending on whether its reward was
    // claimed. A current stage or one ahead shows neither.
    ObjDone->SetActive(progress == Progress::Passed && isClaimed);
    ObjClaimable->SetActive(progress == Progress::Passed && !isClaimed);
    StageImage->Grey = progress == Progress::Ahead;
    // Has to follow the line that sets Grey, because IsLocked reads that tint and would otherwise
    // answer for the previous state.
    ObjLocked->SetActive(IsLocked());
    if (ObjNotifyFly)
        ObjNotifyFly->SetActive(progress == Progress::Current);
}

WorldMapUnlockItemType WorldMapUnlockItem::TypeOf(const GeneralResourceData& reward)
{
    switch (reward.Group()) {
    case RESOURCE_GROUP::Consumables: return WorldMapUnlockItemType::Resource;
    case RESOURCE_GROUP::WorldMapUnlock:
        // The resource name must match an enumerator's name, such as "Room" or "Menu"; any other
        // name becomes Unknown.
        return FindEnum<WorldMapUnlockItemType>(reward.ResourceName).value_or(WorldMapUnlockItemType::Unknown);
    default: return WorldMapUnlockItemType::Unknown;
    }
}

void WorldMapUnlockItem::Show(const GeneralResourceData& reward)
{
    SetActive(true);
    GetNode()->Name = reward.ResourceName;
    switch (UnlockType) {
    case WorldMapUnlockItemType::Resource: return ResourceHintUI->SetResourceName(reward);
    case WorldMapUnlockItemType::Room: return TxtVIPID->SetKey(reward.ResourceValue);
    case WorldMapUnlockItemType::Menu:
        ImgMenu->SetSprite("icon/" + reward.ResourceValue);
        return TxtMenuName->SetText(LocalizedText::FirstWordToUpper(Localize(reward.ResourceValue)));
    case WorldMapUnlockItemType::Income: {
        const std::string& tierType = GameData::Tier().GetNextTierType();
        // IncomePercent is a bonus on top of 100, shown as a factor: 50 gives (50 + 100) / 100 =
        // 1.5. The cast keeps the fraction. With no row for the next tier, the line hides itself
        // again.
        if (const auto* row = WorldMapResourceMultiplier::Instance->Index_TierType.Find(tierType))
            return TxtIncome->SetText(
                Localize("WorldMap_IncomeValue", (static_cast<float>(row->IncomePercent) + 100) / 100));
        Log::Error("[WorldMap]: The tier {} has no income", tierType);
        return SetActive(false);
    }
    default: return;
    }
}

} // namespace ct
