/*
 * Fills the body of the facility popup from one FacilityModel. InitData loads the model, and
 * LoadUI writes its title and picture, hides every state-dependent part, then lets the held or
 * unheld branch switch on what fits. The rating and effect lines come last. ReloadUI repeats the
 * whole path for the same facility and slot, so a change elsewhere is picked up from a fresh
 * model.
 */
#include "screens/store/entity_facility_info.h"

#include "common/resources/prices.h"
#include "common/stars/star_controller.h"
#include "common/widgets/stat_line.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/purchase_reports.h"
#include "core/rules/tier_texts.h"
#include "engine/base/format.h"
#include "engine/templates/component_type.h"
#include "platform/log.h"
#include "screens/store/facility_effects.h"
#include "screens/store/store_areas.h"

namespace ct {

REGISTER_COMPONENT(EntityFacilityInfo, Component)

void EntityFacilityInfo::InitData(std::string_view facilityName, int32_t slotIndex)
{
    // If loading fails, the former model and everything on screen stay as they were.
    if (const auto loaded = FacilityModel::LoadConfig(facilityName, slotIndex)) {
        model = loaded;
        LoadUI();
    }
}

void EntityFacilityInfo::ReloadUI()
{
    if (!model)
        return Log::Warning("[EntityFacilityInfo] A refresh came before the facility");
    InitData(model->ConfigData->FacilityName, model->SlotIndex);
}

void EntityFacilityInfo::CelebrateUpgrade()
{
    // Switching off first makes the effect start again even if it is still active from the
    // previous upgrade.
    ObjUpgradeEffect->SetActive(false);
    ObjUpgradeEffect->SetActive(true);
    if (StarController->IsActiveSelf())
        StarController->Pub_SetStarEffect(model->LevelStar);
}

void EntityFacilityInfo::LoadUI()
{
    // The number shown is the slot's place within its area: if an area had 100 slots, slot 203
    // would read #3.
    TxtEntityName->SetText(model->Title() + Format(" #{0}", model->SlotIndex % StoreAreas::kSlotsPerArea));
    TxtEntityDes->SetKey(model->ConfigData->Description);
    ImgEntity->SetSprite(model->Picture());
    model->ShowLevel(*StarController, *TxtLevel);
    // Since the same object is filled again after each change, parts of the earlier state must be
    // cleared before a branch shows its own.
    for (const Ref<Node>& part : {ObjEquip, ObjEquipSet, ObjUsing, ObjUnlock, ObjUpgrade, ObjFindMoreResource})
        part->SetActive(false);
    ObjRequirements->SetActive(false);
    if (model->IsHeld())
        LoadUIUnLocked();
    else
        LoadUILocked();
    LoadProperties();
}

void EntityFacilityInfo::LoadUIUnLocked()
{
    // Equipping and upgrading are independent, so a held model that is not in use can offer both.
    // The in-use sign appears only at the top level, where no upgrade button is shown.
    ObjEquip->SetActive(!model->IsInUse);
    ObjEquipSet->SetActive(!model->IsInUse);
    if (model->ConfigLevelDataNextLevel) {
        Prices::ShowOnButton(model->UpgradeCost(), *TxtUpgradePrice, *ImgUpgradePrice);
        ObjUpgrade->SetActive(true);
    } else {
        ObjUsing->SetActive(model->IsInUse);
    }
}

void EntityFacilityInfo::LoadUILocked()
{
    // The event test comes first, so an event model points to more resources and never shows a
    // price, whatever IsForSale says.
    if (model->IsEventModel()) {
        ObjFindMoreResource->SetActive(true);
    } else if (model->IsForSale()) {
        Prices::ShowOnButton(model->UnlockCost(), *TxtUnlockPrice, *ImgUnlockPrice);
        TxtUnlockRatingValue->SetText(Format("+{0}", model->NextRating()));
        ObjUnlock->SetActive(true);
    } else {
        ObjRequirements->Show(*model, TierTexts::Level(model->ConfigLevelDataCurent->RequiredTierName));
    }
}

void EntityFacilityInfo::LoadProperties()
{
    const int64_t rating
        = MainGame::UserResourceManager().GetResourceConsumableValue(RESOURCE_CONSUMABLES::FacilityRating);
    // The rating line is filled even when hidden; only its visibility depends on the map.
    ObjRating->SetActive(PurchaseReports::IsOnRestaurantMap());
    ObjRating->Show(std::to_string(rating));
    // A gain needs a held model with a level still to come.
    if (model->IsHeld() && model->ConfigLevelDataNextLevel)
        ObjRating->ShowGain(rating, model->NextRating());

    const std::vector<FacilityEffect> effects = FacilityEffectsOf(*model);
    // Spare lines are hidden, and effects beyond the number of lines are not shown.
    for (size_t index = 0; index < PropertyLines.size(); ++index) {
        StatLine& line = *PropertyLines[index];
        line.SetActive(index < effects.size());
        if (index >= effects.size())
            continue;
        line.TxtName->SetText(effects[index].Name);
        line.Show(effects[index].Value);
        // An empty new value means there is no upgrade to compare for this line.
        if (!effects[index].NewValue.empty())
            line.ShowNext(effects[index].NewValue, effects[index].PlusValue);
    }
}

} // namespace ct
