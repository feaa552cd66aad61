/*
 * Joins what the tables say of a facility model with how it stands in one slot, as a snapshot for
 * the store's screens. LoadConfig does the look-ups once, and the titles, costs and ratings are
 * then worked out from the rows it found. Star and rows do not follow a later purchase, so the
 * model must be loaded again after one. FacilityRequirements shows which of the two conditions for
 * a sale still fail. HandOverStoreRow stands apart: it leaves a target row in the session, where
 * the store picks it up on its next load.
 */
#include "screens/store/facility_model.h"

#include "common/stars/star_controller.h"
#include "core/game_data.h"
#include "core/hub/main_game_config.h"
#include "core/main_game.h"
#include "core/rules/game_data_facility.h"
#include "core/rules/game_data_tier.h"
#include "core/rules/purchase_reports.h"
#include "core/utils/main_game_utils.h"
#include "data/restaurant_records.h"
#include "engine/templates/component_type.h"
#include "framework/data_controller.h"
#include "framework/text/localization.h"
#include "framework/text/localized_text.h"
#include "platform/log.h"

namespace ct {

REGISTER_COMPONENT(FacilityRequirements, Component)

std::optional<FacilityModel> FacilityModel::LoadConfig(std::string_view name, int32_t slotIndex)
{
    const GameDataFacility& facilities = GameData::Facility();
    FacilityModel model{.ConfigData = FacilityConfigs::Instance->Index_FacilityName.Find(name), .SlotIndex = slotIndex};
    // A name that the tables lack leaves the slot null, so the model stays locked at star 0 until
    // the check below turns it away.
    const FacilitySlot* slot
        = model.ConfigData ? facilities.FacilitySlotFromType(model.ConfigData->FacilityType, slotIndex) : nullptr;
    if (slot && slot->SlotFacilityDict.Contains(name)) {
        model.Status = ENTITY_STATUS::Unlocked;
        model.LevelStar = slot->SlotFacilityDict.Get(name);
        model.IsInUse = slot->FacilityNameUsing == name;
    }
    // A model that is not held has star 0, for which max(0, 1) picks the row of star 1. The next
    // row is 0 + 1, so star 1 again: what the purchase brings. Held at star 2, the two rows are
    // those of stars 2 and 3.
    model.ConfigLevelDataCurent = facilities.FacilityLevelConfigDataFromName(name, std::max(model.LevelStar, 1));
    if (!model.ConfigData || !model.ConfigLevelDataCurent) {
        Log::Error("[FacilityModel] The tables lack {} at star {}", name, model.LevelStar);
        return std::nullopt;
    }
    if (!facilities.IsMaxLevel(name, model.LevelStar))
        model.ConfigLevelDataNextLevel = facilities.FacilityLevelConfigDataFromName(name, model.LevelStar + 1);
    return model;
}

bool FacilityModel::IsEventModel() const
{
    // Either mark is enough. A cost below zero is no price but a sign that the model cannot be
    // bought.
    return GameData::Facility().HasCollectInEvent(ConfigData->FacilityName) || UnlockCost().ValueLong() < 0;
}

bool FacilityModel::IsTierPassed() const
{
    return GameData::Tier().PassRequiredTier(ConfigLevelDataCurent->RequiredTierName);
}

bool FacilityModel::IsFacilityPassed() const
{
    return GameData::Facility().PassRequiredFacility(
        SlotIndex, ConfigLevelDataCurent->RequiredFacilityName, ConfigLevelDataCurent->RequiredFacilityStar);
}

std::string FacilityModel::Title() const
{
    return LocalizedText::FirstWordToUpper(Localize(ConfigData->FacilityName));
}

Sprite FacilityModel::Picture() const
{
    return MainGame::Utils().GetSpriteFromGeneralResourceData(RESOURCE_GROUP::Facility, ConfigData->FacilityName);
}

GeneralResourceData FacilityModel::UnlockCost() const
{
    // This is the first star's price only while the model is not held; afterwards it comes from
    // the row of the star held.
    const FacilityLevelConfigsLibData& row = *ConfigLevelDataCurent;
    return {row.CostResourceGroup, row.CostResourceName, row.CostResourceValue};
}

GeneralResourceData FacilityModel::UpgradeCost() const
{
    // The next row is read without a check, so this may be called only while there is a next star.
    return GameData::Facility().GetUpgradeCost(*ConfigLevelDataNextLevel);
}

int32_t FacilityModel::NextRating() const
{
    return ConfigLevelDataNextLevel ? GameData::Facility().GetFacilityRating(*ConfigLevelDataNextLevel, SlotIndex) : 0;
}

GeneralResourceData FacilityModel::AsResource() const
{
    return {RESOURCE_GROUP::Facility, Format("{0}#{1}", ConfigData->FacilityName, SlotIndex), 1};
}

void FacilityModel::ShowLevel(StarController& stars, Label& level) const
{
    // A model that is not held shows no stars, while the label on an event's map appears for it
    // too, with level 0.
    const bool hasStars = PurchaseReports::IsOnRestaurantMap();
    stars.SetActive(hasStars && IsHeld());
    stars.SetStarWithMax(LevelStar);
    level.SetActive(!hasStars);
    level.SetText(Localize("UI_Lv", LevelStar));
}

void FacilityModel::Unlock() const
{
    GameData::Facility().UnlockedFacility(SlotIndex, ConfigData->FacilityType, ConfigData->FacilityName, false, true);
}

void FacilityRequirements::Show(const FacilityModel& model, std::string tierText)
{
    const FacilityLevelConfigsLibData& row = *model.ConfigLevelDataCurent;
    SetActive(true);
    // Each condition disappears once it is met, so a model that waits only for its tier shows only
    // the tier.
    ObjRequireTier->SetActive(!model.IsTierPassed());
    TxtRequireTier->SetText(std::move(tierText));
    ObjRequireFacility->SetActive(!model.IsFacilityPassed());
    TxtRequireFacility->SetText(Localize(row.RequiredFacilityName));
    RequireFacilityStar->SetActive(row.RequiredFacilityStar > 0);
    RequireFacilityStar->SetStarWithMax(row.RequiredFacilityStar);
}

bool HandOverStoreRow(std::string_view facilityName, int32_t slotIndex)
{
    const FacilityConfigsLibData* facility = MainGame::Config().GetFacilityConfigsLibData(facilityName);
    // An unknown name leaves the session as it was, and callers move on only when the answer is
    // true.
    if (facility)
        DataController::SetSession(
            SESSION_TYPE::POPUP_STORE, GameData::Facility().EntityGroupInStoreTab(facility->FacilityType, slotIndex));
    return facility != nullptr;
}

} // namespace ct
