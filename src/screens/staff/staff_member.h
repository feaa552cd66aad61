#pragma once

#include "config/staff_tables.h"
#include "data/general_resource_data.h"

#include <optional>

namespace ct {

class Rig;

/// A member of staff as the screens see them at this moment. One who is not hired has the row of star 0.
struct StaffMember {
    const StaffConfigsLibData* Config = nullptr;
    const StaffLevelConfigsLibData* Level = nullptr;
    bool IsHired = false;

    /// Logs, and answers nothing, when the tables lack either row.
    static std::optional<StaffMember> Find(std::string_view staffName);

    /// Null at the top.
    const StaffLevelConfigsLibData* NextLevel() const;
    GeneralResourceData RecruitCost() const;
    GeneralResourceData TrainingCost() const;
    bool PassesTier() const;
    bool PassesFacility() const;
    std::string SkinUsing() const;

    std::string GetDuty() const;
    /// "Hall | VIP": all private rooms count as one.
    std::string GetServesViews() const;
};

/// Shows the outfit on its wearer. The same wearer goes on moving undisturbed.
void ShowOutfit(Rig& figure, std::string_view skinName);
/// The outfit that is named after its wearer is the basic uniform.
std::string SkinTitle(std::string_view skinName, std::string_view staffName);

} // namespace ct
