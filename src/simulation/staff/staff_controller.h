#pragma once

#include "engine/base/ordered_map.h"
#include "engine/scene/routine.h"

#include <string>
#include <string_view>
#include <vector>

namespace ct {

class Staff;
struct StaffConfigsLibData;

/// Brings the hired staff into the scene, finds and fires them, and counts what each has dropped today.
/// It gives out no work: a free member asks the tables or the kitchen.
class StaffController : public Object {
public:
    /// Follows the rules' hires, training and outfits, and the change of day, from here on.
    StaffController();

    OrderedMap<std::string, int32_t> StaffDropItemDict;

    void InitStaffOwner();
    /// A new hire walks in at the door. Nothing happens for one who is here already.
    void LoadStaffWithName(std::string_view staffName);
    void RegisterStaff(Ref<Staff> staff);
    /// Whether anyone has ever worked in this scene.
    bool HasStaff() const { return hasStaff; }
    const std::vector<Ref<Staff>>& Members() const { return members; }
    Ref<Staff> FindStaff(std::string_view staffName) const;
    /// The member finishes what they are doing, and walks out.
    void FireStaff(std::string_view staffName);

    /// How much sooner guests come, as a fraction.
    float IncomeCustomer() const;
    void ActiveStaffsActiveSkillHeadIcon(int64_t seconds);
    void ActiveStaffsNoDistractionHeadIcon(int64_t seconds);
    /// Calls off whoever is washing up or on the way to the sink.
    void SetAssemblerFree();

    /// Whether the member may drop another thing today; a yes is counted.
    bool StaffDropItem(const StaffConfigsLibData& configStaff);
    void SaveStaffsDropItem() const;
    void LoadStaffsDropItem();
    void ResetStaffsDropItem();

private:
    Routine LoadStaffOwner();
    Routine CoroutineLoadStaffWithName(std::string staffName, bool startGame);
    Routine CreateComponentStaff(const StaffConfigsLibData* row, bool startGame);

    std::vector<Ref<Staff>> members;
    bool hasStaff = false;
};

} // namespace ct
