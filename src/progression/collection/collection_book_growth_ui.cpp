/*
 * Fills the diary page with one entry for each readable key in the player's map timestamps. Each
 * key is split into a region and a stage, and its time is turned into seconds since the first
 * play. The entry then picks its picture group and wording from those three values, asking the
 * page for the stage's picture. The bar above compares the number of timestamps with a fixed
 * total.
 */
#include "progression/collection/collection_book_growth_ui.h"

#include "common/g_utils_scene.h"
#include "config/world_map_tables.h"
#include "core/main_game.h"
#include "core/utils/main_game_utils.h"
#include "data/parameter_records.h"
#include "data/user_data.h"
#include "engine/templates/component_type.h"
#include "framework/text/localization.h"
#include "framework/text/localized_text.h"
#include "platform/log.h"
#include "progression/collection/collection_book_view.h"
#include "progression/world_map/main_game_change_map_diary.h"

namespace ct {

REGISTER_COMPONENT(GrowthItem, Component)
REGISTER_COMPONENT(CollectionBookGrowthUI, Component)

static std::string GetLocalizedRestaurantName(WorldMapRegionName region, WorldMapStageName stage)
{
    for (const auto* row : WorldMapConfig::Instance->Group_MapName.Find(region)) {
        if (row->StageName == ToString(stage))
            return LocalizedText::FirstWordToUpper(Localize(row->StageLocalize));
    }
    // A stage without a row in the table gets an empty name.
    return {};
}

void GrowthItem::LoadingUI(
    const CollectionBookGrowthUI& list, WorldMapRegionName region, WorldMapStageName stage, int64_t seconds)
{
    // The first stage of a region stands for arriving there and does not use the stage picture's
    // group.
    const bool isArrival = stage == WorldMapStageName::Stage1;
    GroupNewYork->SetActive(isArrival && region == WorldMapRegionName::NewYork);
    GroupVenice->SetActive(isArrival && region == WorldMapRegionName::Venice);
    GroupStage->SetActive(!isArrival);
    ImageStage->SetSprite(list.PictureOf(stage));
    // Arriving in Paris shows none of the three groups, and its text is left as it was.
    if (isArrival && region == WorldMapRegionName::Paris)
        return;

    const std::string name = GetLocalizedRestaurantName(region, stage);
    // Active only for the arrival in New York, whose text gives no time even if one is known.
    if (GroupNewYork->IsActiveSelf()) {
        TxtDes->SetRichText(Localize("CollectionBook_GrandOpen", name));
    } else if (seconds > 0) {
        const std::string time = MainGame::Utils().GetFormatClockFromSeconds(seconds, TimeFormat::Format_full_dhms);
        TxtDes->SetRichText(Localize("CollectionBook_GrowthDes", name, time));
    } else {
        TxtDes->SetRichText(Localize("CollectionBook_Opened", name));
    }
}

Sprite CollectionBookGrowthUI::PictureOf(WorldMapStageName stage) const
{
    const auto found = std::ranges::find(WorldMapStageSpriteList, stage, &WorldMapStageSprite::WorldMapStageName);
    // A stage that is not in the list gets an empty sprite.
    return found == WorldMapStageSpriteList.end() ? Sprite{} : found->Sprite;
}

void CollectionBookGrowthUI::OnStart()
{
    // Comes before the diary is read, so that entries it may add are shown and counted too.
    MainGame::ChangeMapDiary().CheckAndGenerateDefaultData();
    const auto& diary = UserData::SingleParams().ChangeMapTimestampDict;
    for (const auto& [mapKey, timestamp] : diary)
        AddEntry(mapKey, timestamp);
    ShowCollected(*SliderGrowth, *TxtSliderValue, diary.size(), totalMap);
}

void CollectionBookGrowthUI::AddEntry(const std::string& mapKey, int64_t timestamp) const
{
    // "Paris.Stage1" splits into "Paris" and "Stage1". Without a point, `npos + 1` wraps to 0 and
    // both parts are the whole key.
    const size_t point = mapKey.find('.');
    const auto region = FindEnum<WorldMapRegionName>(mapKey.substr(0, point));
    const auto stage = FindEnum<WorldMapStageName>(mapKey.substr(point + 1));
    // A key that names no known region or stage is logged and skipped; the others still get their
    // entries.
    if (!region || !stage)
        return Log::Error("[CollectionBookGrowthUI]: {} is no stage", mapKey);

    const int64_t began = UserData::SingleParams().FirstTimePlayGameTimestamp;
    const Ref<GrowthItem> entry = GUtils::CloneItem(GrowthItemPrefab, mapKey);
    // Began at 1000 and opened at 4600 gives 3600 seconds. A time at or before the start gives 0,
    // which selects the wording without a duration.
    entry->LoadingUI(*this, *region, *stage, timestamp > began ? timestamp - began : 0);
}

} // namespace ct
