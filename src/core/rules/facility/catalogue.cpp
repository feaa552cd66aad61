/*
 * Answers questions about facility models from the config tables: which models a type has, what a
 * star costs and brings, and which models belong to events. Models are found by name or grouped by
 * type, and level rows hang on a model's name and star. A look-up by type therefore picks a model
 * first and then that model's row. Missing rows give null or an empty result, often with a log
 * entry, so callers have to check.
 */
#include "config/facility_tables.h"
#include "core/hub/main_game_config.h"
#include "core/main_game.h"
#include "core/resources/main_game_find_resource.h"
#include "core/rules/game_data_facility.h"
#include "core/rules/row_queries.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "framework/enum_helpers.h"
#include "platform/log.h"

#include <algorithm>

namespace ct {
namespace {

// Being in the default set is what puts a model on sale; the set names are one text that is
// searched for the word.
bool IsSoldInStore(const FacilityConfigsLibData& model)
{
    return Contains(model.FacilitySetNames, "Default");
}

RowSpan<FacilityConfigsLibData> ModelsOf(std::string_view type)
{
    return FacilityConfigs::Instance->Group_FacilityType.Find(type);
}

// First means first in the table's order, whether or not the model is flagged as default.
const FacilityConfigsLibData* FirstModelOf(std::string_view type)
{
    const auto models = ModelsOf(type);
    if (!models.empty())
        return models.front();
    Log::Error("FacilityConfigs has no model of the type {}", type);
    return nullptr;
}

} // namespace

const GameDataFacility::LevelRow* GameDataFacility::FacilityLevelConfigDataFromName(
    std::string_view name, int32_t star) const
{
    const auto rows = FacilityLevelConfigs::Instance->Group_FacilityName.Find(name);
    // Only a model without any rows is logged here; a star that is missing from existing rows is
    // left to the caller.
    if (rows.empty())
        Log::Error("FacilityLevelConfigs has no row of {}", name);
    return RowAtStar(rows, star);
}

bool GameDataFacility::IsMaxLevel(std::string_view name, int32_t star) const
{
    // With no higher star in the table there is nothing left to reach, so a model without rows
    // counts as being at its maximum.
    return std::ranges::none_of(FacilityLevelConfigs::Instance->Group_FacilityName.Find(name),
        [&](const LevelRow* row) { return row->Star > star; });
}

std::string GameDataFacility::GetFacilityNameDefaultInMapCurrent(KeyName type) const
{
    const auto models = ModelsOf(type);
    if (models.empty())
        Log::Error("FacilityConfigs has no model of the type {}", type.View());
    for (const auto* model : models) {
        // The first flagged model wins. If the type has models but none is flagged, the answer is
        // empty and nothing is logged.
        if (model->IsDefault == 1)
            return model->FacilityName;
    }
    return {};
}

bool GameDataFacility::IsFacilityConfigDataContainFromName(std::string_view name) const
{
    return FacilityConfigs::Instance->Index_FacilityName.Contains(name);
}

bool GameDataFacility::IsEventFacilityConfigDataFromName(std::string_view name) const
{
    const auto* model = FacilityConfigs::Instance->Index_FacilityName.Find(name);
    // A model with no set names at all is neither an event's nor sold in the store.
    return model && !model->FacilitySetNames.empty() && !IsSoldInStore(*model);
}

const FacilityConfigsLibData* GameDataFacility::GetFacilityConfigRequiredInMapCurrent(KeyName type) const
{
    const auto* model = FacilityConfigs::Instance->Index_FacilityName.Find(GetFacilityNameDefaultInMapCurrent(type));
    // Falls back to the type's first model when none is flagged as default, and is null only if
    // the type has no models.
    return model ? model : FirstModelOf(type);
}

const GameDataFacility::LevelRow* GameDataFacility::FirstFacilityLevelConfigDataFromType(KeyName type) const
{
    const auto* model = FirstModelOf(type);
    return model ? FacilityLevelConfigDataFromName(model->FacilityName, 1) : nullptr;
}

std::vector<const GameDataFacility::LevelRow*> GameDataFacility::FacilityLevelConfigDataDefaultFromType(
    KeyName type) const
{
    // Holds no null entries, because models without a first star are logged and left out.
    // CheckHasUnlockFacilityInView dereferences the rows without a check and depends on that.
    std::vector<const LevelRow*> rows;
    for (const auto* model : ModelsOf(type)) {
        if (!IsSoldInStore(*model))
            continue;
        if (const LevelRow* row = FacilityLevelConfigDataFromName(model->FacilityName, 1))
            rows.push_back(row);
        else
            Log::Error("FacilityLevelConfigs has no first star of {}", model->FacilityName);
    }
    return rows;
}

std::vector<const FacilityPropertiesLibData*> GameDataFacility::FacilityPropertiesData(std::string_view name) const
{
    const auto rows = FacilityProperties::Instance->Group_FacilityName.Find(name);
    return {rows.begin(), rows.end()};
}

int32_t GameDataFacility::GetFacilityRating(const LevelRow& row, int32_t slotIndex) const
{
    const auto* model = MainGame::Config().GetFacilityConfigsLibData(row.FacilityName);
    if (!model) {
        Log::Error("FacilityConfigs has no model {}", row.FacilityName);
        return row.FacilityRating;
    }

    float multiplier = 1;
    // Extras for the slot are summed, not compounded: 20 and 30 percent make 1.5, so a rating of
    // 100 becomes 150. Rows for other slots are passed over.
    for (const auto* extra : FacilityRatingMultiplierConfigs::Instance->Group_FacilityType.Find(model->FacilityType)) {
        if (extra->SlotIndex == slotIndex)
            multiplier += static_cast<float>(extra->FacilityRatingMultiplierPercent) / 100;
    }
    return Saturate<int32_t>(static_cast<float>(row.FacilityRating) * multiplier);
}

int32_t GameDataFacility::IncreaseOfflineIncomeOwner(std::string_view name, int32_t star) const
{
    int32_t income = 0;
    for (const auto* row : FacilityPropertiesData(name)) {
        // Takes the row of this star alone; lower stars are not added, unlike with the sinks'
        // increments.
        if (row->Star == star
            && EnumHelpers<FACILITY_PROPERTIES>::Convert(row->Properties) == FACILITY_PROPERTIES::OFFLINE_COIN_INCOME)
            income = SaturatingAdd(income, Saturate<int32_t>(row->ValueFloat));
    }
    return income;
}

bool GameDataFacility::HasCollectInEvent(std::string_view name) const
{
    // This also proves that the model exists, so the pointer found below cannot be null.
    if (!IsEventFacilityConfigDataFromName(name))
        return false;
    const auto* model = FacilityConfigs::Instance->Index_FacilityName.Find(name);
    return MainGame::FindResource().HasCollectInEvent(
        model->FacilitySetNames, {RESOURCE_GROUP::Facility, model->FacilityName, 1});
}

GeneralResourceData GameDataFacility::GetUpgradeCost(const LevelRow& row) const
{
    // The config works out the price from the row's cost and star, so it may differ from the plain
    // columns that CanUnlock checks for a first purchase.
    return MainGame::Config().GetWorldMapFacilityCostUpgrade(
        {row.CostResourceGroup, row.CostResourceName, row.CostResourceValue}, row.Star);
}

} // namespace ct
