#pragma once

#include "config/tier_tables.h"
#include "data/general_resource_data.h"
#include "engine/base/object.h"

namespace ct {

/// The restaurant's tier, which the three ratings decide, and the figures that follow from it.
/// Look-ups that answer a pointer give null when there is no such row.
class GameDataTier : public Object {
public:
    /// The current tier; never null. The first reading, and then each change of resources, also moves the
    /// restaurant's level and the stage.
    const TierLibData* TierAchievementDataInWorldMapLimit();
    /// The last reached row of the stage's tier type, or else the first row of all. No cache and no side effects.
    const TierLibData* TierAchievementDataTierLimit() const;
    /// The tier of those ratings on any stage.
    const TierLibData* TierAchievementData(int64_t facilityRating, int64_t menuRating, int64_t serviceRating) const;
    static void ClearCached();

    bool PassRequiredTier(std::string_view tierName);
    /// Whether the ratings reach the tier after that one.
    bool PassMaxRequiredTier(std::string_view tierName) const;
    bool IsTierRealHigher(int32_t level) const;
    bool IsMaxAllTier();
    bool IsPassLevelShowWorldMapRequirement(std::string_view tierType);

    const TierLibData* TierLibDataByLevel(int32_t level) const;
    /// The first row for a name that is not in the table.
    const TierLibData* TierLibDataByName(std::string_view tierName) const;
    const TierUnlockViewLibData* TierLibDataByUnlock(std::string_view unlock) const;
    const TierLibData* GetTierLimitMin(std::string_view tierType) const;
    const TierLibData* GetTierLimitMax(std::string_view tierType) const;
    int32_t GetLevelInTier(std::string_view tierType, std::string_view tierName) const;
    void GetStarInTierType(std::string_view tierName, int32_t& star, int32_t& total) const;
    const std::string& GetCurrentTierType();
    const std::string& GetNextTierType();

    void CheckLevelUp(int32_t level) { CheckLevelUpRevertMap(level); }
    /// Moves the saved level to this one, and goes on to the next stage from the top of a stage.
    void CheckLevelUpRevertMap(int32_t level);
    /// The same without the quest and the change of stage.
    void CheckLevelUpSplitMap(int32_t level);
    /// The highest level for which the top-tier popup has been shown.
    int32_t PrefsShowPopupTierMax() const;
    void SetPrefsShowPopupTierMax(int32_t level);

    /// Seconds between groups of guests.
    float CustomerSpawnTime();
    float CustomerQueueTime();
    int32_t NumberOfDishesToOrder();
    int64_t CashSupply();

    int32_t OfflineIncomeCashPerMin();
    int32_t OfflineIncomeCash();
    /// Grants the offline cash as `reward`, whose value it fills in. The caller checks that the diamonds are there.
    int64_t CollectOfflineIncome(COLLECT_OFFLINE_TYPE type, GeneralResourceData& reward);

    static constexpr int32_t kDiamondsToDoubleOfflineIncome = 10;

private:
    void RefreshTier();
    /// Null where the level stands still: on the event map, and while no restaurant is shown.
    const TierLibData* TopOfStage() const;
    /// True when it went up.
    bool MoveLevel(int32_t level, const TierLibData& top);
    /// True the first time for that tier.
    bool NoteTopTierPopup(const TierLibData& top);
    void CheckDeactiveHintGP(int32_t oldLevel) const;

    bool isWatchingResources = false;
};

} // namespace ct
