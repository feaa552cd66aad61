#pragma once

#include "data/enums/restaurant.h"
#include "data/general_resource_data.h"

namespace ct {

template <class T>
class RecordMap;
struct StaffConfigsLibData;
struct StaffLevelConfigsLibData;
struct StaffOwner;
struct StaffPropertiesLibData;

/// The staff of the restaurant on screen: hiring, training and firing, and what each member can do.
/// A member is hired at star 0. What is missing gives null. Nothing here tests funds or saves: callers do.
class GameDataStaff {
public:
    using LevelRow = StaffLevelConfigsLibData;
    using PropertyRow = ct::StaffPropertiesLibData;
    using PropertyRows = std::vector<const PropertyRow*>;

    RecordMap<StaffOwner>& StaffOwners() const;
    StaffOwner* StaffOwnerByName(std::string_view staffName) const;
    const StaffConfigsLibData* StaffConfigData(std::string_view staffName) const;
    /// Star 0 stands for the star held, if any.
    const LevelRow* StaffLevelConfigData(std::string_view staffName, int32_t star = 0) const;
    /// The row after that one; null at the top.
    const LevelRow* CanUpgrade(const LevelRow& row) const;
    int32_t GetMaxStarStaffLevelConfig(std::string_view staffName) const;

    /// Hires. Below the tier that this or training takes, the player is told so and the answer is null.
    StaffOwner* UnlockedStaff(std::string_view staffName, bool force = false);
    const LevelRow* UpgradeStaff(std::string_view staffName);
    /// Takes back the rating that hiring and training gave.
    void FireStaff(std::string_view staffName);

    /// Those whom the current city offers.
    std::vector<std::string> StaffNameGroup(STAFF_TYPE type) const;
    bool CheckStaffActiveInMapCurrent(std::string_view staffName) const;
    std::vector<std::string> GroupStaffFromServesType(SERVES_TYPE job) const;
    std::vector<SERVES_TYPE> StaffServes(std::string_view staffName) const;
    std::vector<IN_VIEW> StaffServesInView(std::string_view staffName) const;

    PropertyRows StaffPropertiesLibDatas(std::string_view staffName, int32_t star) const;
    /// These three answer for hired members only, at the star they hold.
    PropertyRows StaffPropertiesLibData(std::string_view staffName) const;
    PropertyRows StaffPropertiesLibData(std::string_view staffName, STAFF_PROPERTIES property) const;
    PropertyRows StaffPropertiesLibDataWithType(STAFF_PROPERTIES property) const;
    std::string GetStringStaffProperties(const PropertyRow& row) const;

    bool CheckHasStaffUnlockWithStaffType(STAFF_TYPE type) const;
    bool CheckHasStaffUpgradeWithStaffType(STAFF_TYPE type) const;
};

} // namespace ct
