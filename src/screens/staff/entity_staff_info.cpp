/*
 * Fills the detail panel for one member of staff. InitData looks the member up, keeps the result
 * and passes through the sections in turn: outfit, header, dishes, properties, recruiting and
 * training. The sections read that stored member, so none of them may run before a successful
 * lookup. ReloadUI repeats the whole path to pick up changes, while LoadUISkin can also be called
 * alone to preview an outfit. Lists are filled through cell pools, which reuse their cells.
 */
#include "screens/staff/entity_staff_info.h"

#include "common/resources/prices.h"
#include "config/facility_tables.h"
#include "core/game_data.h"
#include "core/hub/main_game_config.h"
#include "core/main_game.h"
#include "core/resources/user_resource_manager.h"
#include "core/rules/game_data_skin_staff.h"
#include "core/rules/purchase_reports.h"
#include "core/rules/tier_texts.h"
#include "engine/templates/component_type.h"
#include "framework/text/localization.h"
#include "framework/text/localized_text.h"
#include "platform/log.h"
#include "screens/staff/staff_properties.h"

namespace ct {

REGISTER_COMPONENT(EntityStaffInfo, Component)

static int64_t Held(RESOURCE_CONSUMABLES consumable)
{
    return MainGame::UserResourceManager().GetResourceConsumableValue(consumable);
}

void EntityStaffInfo::InitData(std::string_view staffName)
{
    member = StaffMember::Find(staffName);
    // An unknown name hides the panel and also clears the stored member, so nothing of the
    // previous one is left to act on.
    SetActive(member.has_value());
    if (!member)
        return;
    LoadUISkin("");
    LoadHeader();
    LoadDishes();
    // mem_fn turns the cell's Show method into the fill(cell, item) call that the pool makes for
    // each line.
    cachePropertyList.Show(PropertyItemPrefab, PropertyLinesOf(*member), std::mem_fn(&StaffInfoPropertyItem::Show));
    LoadRecruit();
    LoadTraining();
}

void EntityStaffInfo::ReloadUI()
{
    if (!member)
        return Log::Warning("[EntityStaffInfo] A refresh came before the staff member");
    // Looks the member up afresh, so a changed level or a new hire shows. An outfit that was only
    // being previewed gives way to the worn one.
    InitData(StaffName());
}

void EntityStaffInfo::LoadUISkin(std::string_view skinName)
{
    const std::string skinSelect = skinName.empty() ? Member().SkinUsing() : std::string(skinName);
    TxtSkinName->SetText(SkinTitle(skinSelect, StaffName()));
    ShowOutfit(*ImgStaff, skinSelect);
    skinItemUIs.Show(SkinItemUIPrefab, MainGame::Config().GetSkinStaffConfigsLibDataByStaffName(StaffName()),
        [&](SkinItemUI& cell, const SkinStaffConfigsLibData* skin) {
            const GameDataSkinStaff& rules = GameData::SkinStaff();
            const bool isOwned = rules.SkinOwners(skin->SkinName);
            // An owned outfit passes 0 and 0, as there is nothing left to collect. Otherwise the
            // cell gets the fragments held and the number needed, such as 12 and 30.
            cell.InitData(skin->SkinName, skin->SkinName == skinSelect,
                isOwned ? 0 : rules.SkinFragment(skin->SkinFragmentItem), isOwned ? 0 : skin->SkinUnlockAmount);
        });
}

void EntityStaffInfo::CelebrateTraining()
{
    // Switching off first makes the next line a real activation even if the effect is still on
    // from the last training.
    ObjUpgradeEffect->SetActive(false);
    ObjUpgradeEffect->SetActive(true);
    StarController->Pub_SetStarEffect(Member().Level->Star);
}

void EntityStaffInfo::LoadHeader()
{
    TxtStaffName->SetKey(StaffName());
    TextStaffDes->SetKey(member->Config->Description);
    TxtDutyDes->SetRichText(
        Localize("StaffDutyLine", LocalizedText::FirstSenceToUpper(Localize("Duty")), member->GetDuty()));

    const int64_t rating = Held(RESOURCE_CONSUMABLES::ServiceRating);
    ObjRating->SetActive(PurchaseReports::IsOnRestaurantMap());
    ObjRating->Show(std::to_string(rating));
    // For someone hired the gain comes from the next level, and for a candidate from the level
    // they would start with. At the top level there is no next one, so no gain is shown.
    if (const StaffLevelConfigsLibData* step = member->IsHired ? member->NextLevel() : member->Level)
        ObjRating->ShowGain(rating, step->ServiceRating);
}

void EntityStaffInfo::LoadDishes()
{
    const auto dishes = StaffUnlockReceipts::Instance->Group_StaffName.Find(StaffName());
    GroupReceiptUnlocked->SetActive(PurchaseReports::IsOnRestaurantMap() && !dishes.empty());
    // Reads back the state just set, so the cells are filled only when the group is shown.
    if (GroupReceiptUnlocked->IsActiveSelf())
        cacheReceiptList.Show(
            StaffUnlockedReceiptItemPrefab, dishes, std::mem_fn(&StaffUnlockedReceiptItem::LoadingUI));
}

void EntityStaffInfo::LoadRecruit()
{
    const StaffLevelConfigsLibData& level = *member->Level;
    // Both checks count only before hiring. Someone already hired lacks nothing here, and the
    // requirements stay hidden.
    const bool lacksTier = !member->IsHired && !member->PassesTier();
    const bool lacksFacility = !member->IsHired && !member->PassesFacility();
    ObjRequirements->SetActive(lacksTier || lacksFacility);
    ObjRequireTier->SetActive(lacksTier);
    if (lacksTier)
        TxtRequireTier->SetText(LocalizedText::FirstWordToUpper(TierTexts::Level(level.RequiredTier)));

    ObjRequireFacility->SetActive(lacksFacility);
    if (lacksFacility) {
        if (const auto* facility
            = MainGame::Config().GetFirstFacilityConfigsLibDataFromeType(level.RequiredFacilityType))
            TxtRequireFacility->SetKey(facility->FacilityName);
        // A required star of 0 means that no star is asked for, so the row of stars is hidden.
        RequireFacilityStar->SetActive(level.RequiredFacilityStar > 0);
        RequireFacilityStar->SetStarWithMax(level.RequiredFacilityStar);
    }

    // The price plays no part in this condition. A candidate who can't be paid for yet still has
    // the button, and the popup's handler then asks for what is lacking.
    ObjRecruit->SetActive(!member->IsHired && !lacksTier && !lacksFacility);
    if (ObjRecruit->IsActiveSelf())
        Prices::ShowOnButton(member->RecruitCost(), *TxtRecruitPrice, *ImgRecruitPrice);
}

void EntityStaffInfo::LoadTraining()
{
    // Firing and training are offered only for hired staff and on the restaurant map. The stars
    // and the top-level mark below need only the hire, so they appear on other maps too.
    const bool isManaged = member->IsHired && PurchaseReports::IsOnRestaurantMap();
    StarController->SetActive(member->IsHired);
    StarController->SetStarWithMax(member->Level->Star);
    ObjFire->SetActive(isManaged);
    ObjMaxLevel->SetActive(member->IsHired && !member->NextLevel());
    // NextLevel decides between this and ObjMaxLevel, so the two are never shown together.
    ObjTraining->SetActive(isManaged && member->NextLevel());
    if (!ObjTraining->IsActiveSelf())
        return;
    Prices::ShowOnButton(member->TrainingCost(), *TxtTrainingPrice, *ImgTrainingResource);
    TxtBookOwner->SetText(std::to_string(Held(RESOURCE_CONSUMABLES::TrainingBook)));
}

} // namespace ct
