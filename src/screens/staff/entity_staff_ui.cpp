/*
 * Fills one staff card from a name: looks the member up, then sets the outfit, texts, stars and
 * the two marks that invite the player to act. An unknown name hides the card instead.
 */
#include "screens/staff/entity_staff_ui.h"

#include "common/resources/prices.h"
#include "core/rules/purchase_reports.h"
#include "engine/templates/component_type.h"
#include "screens/staff/staff_member.h"

namespace ct {

REGISTER_COMPONENT(EntityStaffUI, Component)

void EntityStaffUI::InitData(const std::string& staffName)
{
    // Stored before the lookup, so the card carries its name even when it ends up hidden.
    StaffName = staffName;
    GetNode()->Name = staffName;
    const auto member = StaffMember::Find(staffName);
    if (!member)
        return SetActive(false);

    TxtName->SetKey(staffName);
    ShowOutfit(*ImgStaff, member->SkinUsing());
    TxtDuty->SetText(member->GetDuty());
    TxtServeView->SetText(member->GetServesViews());
    ObjRating->SetActive(PurchaseReports::IsOnRestaurantMap());
    TxtRating->SetText(std::to_string(member->Level->ServiceRating));
    StarController->SetActive(member->IsHired);
    StarController->SetStarWithMax(member->Level->Star);
    ObjNotRecruited->SetActive(!member->IsHired);

    const bool isAllowed = member->PassesTier() && member->PassesFacility();
    // The plus is for candidates and the upgrade hint for hired staff, so one card never shows
    // both. Each also needs the requirements met and the price in hand.
    ObjPlus->SetActive(!member->IsHired && isAllowed && Prices::CanPay(member->RecruitCost()));
    ObjHintUpgrade->SetActive(
        member->IsHired && isAllowed && member->NextLevel() && Prices::CanPay(member->TrainingCost()));
}

} // namespace ct
