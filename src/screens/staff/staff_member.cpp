/*
 * Gathers what the tables and the player's records say about one member of staff, and turns it
 * into costs, requirements and display texts. Find is the way in: it yields a member only when
 * both table rows exist, so the other methods use Config and Level without checking them. The two
 * free functions draw and name outfits, and treat a member's own name as the basic uniform.
 */
#include "screens/staff/staff_member.h"

#include "core/game_data.h"
#include "core/rules/game_data_facility.h"
#include "core/rules/game_data_skin_staff.h"
#include "core/rules/game_data_staff.h"
#include "core/rules/game_data_tier.h"
#include "data/restaurant_records.h"
#include "engine/rig/rig.h"
#include "framework/text/localization.h"
#include "framework/text/localized_text.h"
#include "platform/log.h"

#include <algorithm>

namespace ct {

std::optional<StaffMember> StaffMember::Find(std::string_view staffName)
{
    const GameDataStaff& rules = GameData::Staff();
    // Being hired is only a flag here, so people still to be recruited are found too.
    const StaffMember member{rules.StaffConfigData(staffName), rules.StaffLevelConfigData(staffName),
        rules.StaffOwnerByName(staffName) != nullptr};
    if (member.Config && member.Level)
        return member;
    Log::Warning("[StaffMember] The tables lack a row for '{}'", staffName);
    return std::nullopt;
}

const StaffLevelConfigsLibData* StaffMember::NextLevel() const
{
    return GameData::Staff().CanUpgrade(*Level);
}

GeneralResourceData StaffMember::RecruitCost() const
{
    return {Config->ResourceGroupRecruit, Config->ResourceNameRecruit, Config->ResourceValueRecruit};
}

GeneralResourceData StaffMember::TrainingCost() const
{
    return {Level->RequiredResourceGroup, Level->RequiredResourceName, Level->RequiredResourceValue};
}

bool StaffMember::PassesTier() const
{
    return GameData::Tier().PassRequiredTier(Level->RequiredTier);
}

bool StaffMember::PassesFacility() const
{
    // Type, slot and star are passed together, as one requirement on a single facility.
    return GameData::Facility().StaffPassRequiredFacility(
        Level->RequiredFacilityType, Level->RequiredFacilitySlot, Level->RequiredFacilityStar);
}

std::string StaffMember::SkinUsing() const
{
    const std::string& worn = GameData::SkinStaff().SkinStaffOwnerByName(Config->StaffName).SkinUsing;
    // With nothing chosen, the member's own name stands for the basic uniform, which is what
    // ShowOutfit and SkinTitle expect.
    return worn.empty() ? Config->StaffName : worn;
}

std::string StaffMember::GetDuty() const
{
    const auto role = FindEnum<STAFF_TYPE>(Config->StaffType);
    // A waiter's key is the type with a suffix: "WaiterVIP" if "VIP1" is among the rooms served,
    // otherwise "WaiterHall".
    if (role == STAFF_TYPE::Waiter)
        return Localize(Config->StaffType + (std::ranges::count(Config->ServesViews, "VIP1") > 0 ? "VIP" : "Hall"));
    if (role != STAFF_TYPE::Assembler)
        return Localize(Config->LocalizedDuty);
    // An assembler's duty is the list of jobs, each translated and joined by commas, so two jobs
    // read "A, B".
    std::string jobs;
    for (const std::string& job : Config->ServesType)
        jobs += (jobs.empty() ? "" : ", ") + Localize(job);
    return jobs;
}

std::string StaffMember::GetServesViews() const
{
    std::string rooms;
    std::vector<std::string> named;
    for (const std::string& view : Config->ServesViews) {
        // All VIP rooms share one key, so "VIP1" and "VIP2" add a single entry, and a room listed
        // twice is named once.
        const bool isVip = Contains(view, "VIP");
        const std::string key = isVip ? "VIP" : view;
        if (std::ranges::count(named, key) > 0)
            continue;
        named.push_back(key);
        rooms
            += (rooms.empty() ? "" : " | ") + (isVip ? Localize(key) : LocalizedText::FirstWordToUpper(Localize(key)));
    }
    return rooms;
}

void ShowOutfit(Rig& figure, std::string_view skinName)
{
    const SkinStaffConfigsLibData* skin = SkinStaffConfigs::Instance->Index_SkinName.Find(skinName);
    // A name without an outfit row is taken to be the wearer's own.
    const std::string wearer = skin ? skin->StaffName : std::string(skinName);
    const auto rig = Rigs::Exists(wearer) ? Rigs::Load(wearer) : nullptr;
    // A figure that already shows this rig is left running. If the wearer has no rig, the pointer
    // is null and an earlier figure is replaced by nothing.
    if (figure.Data() != rig.get())
        figure.Show(rig);
    if (rig && skin)
        figure.SetSkin(skin->SkeletonSkinNameFront);
}

std::string SkinTitle(std::string_view skinName, std::string_view staffName)
{
    // Equal names mean that no special outfit is meant, so the title is the uniform's instead of
    // the member's name.
    return Localize(skinName == staffName ? "BasicUniform" : skinName);
}

} // namespace ct
