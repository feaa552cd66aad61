#pragma once

#include "data/enums/progression.h"
#include "data/enums/resources.h"
#include "engine/scene/component.h"

namespace ct {

struct BoostDetailData;
struct BoostGeneralData;

/// The five boosters. Each runs for its table's time on the kind of map where it was started, also while the game is
/// closed. Its end is noticed by the first question after it, which is also when auto-play starts it again.
class BoostCampaignController : public Component, public SingleInstance<BoostCampaignController> {
public:
    /// These two store the entry if it is missing.
    static BoostDetailData& GetBoostDetailData(BoostType type, WorldMapType map);
    static BoostGeneralData& GetBoostGeneralData(BoostType type, WorldMapType map);

    /// Started, and not yet seen to be over.
    static bool IsActiveBoost(BoostType type, WorldMapType map);
    static int32_t GetAffectInSeconds(BoostType type);
    /// Empty for the two boosters that have no strength.
    static std::optional<int32_t> GetEffectPercent(BoostType type);
    /// Not above 0 when it is over, and -1 when it is off.
    static int32_t GetRemainSecondsFromBoost(BoostType type, WorldMapType map);
    static float GetRemainSeconds(BoostType type, WorldMapType map, bool isCheckAutoPlay = true);
    static bool IsBoosting(BoostType type, WorldMapType map) { return GetRemainSeconds(type, map) > 0; }

    /// One switch a kind, for all maps.
    static bool IsAutoPlay(BoostType type, WorldMapType map);
    static void SetAutoPlay(bool isAutoPlay, BoostType type, WorldMapType map);
    /// Starts the full time from now. The caller pays and counts.
    static void ActiveBoost(BoostType type, WorldMapType map);
    /// For the quests.
    static void CountUse();
    /// Whether some booster is off that the player could pay for.
    static bool CanActiveBoost(WorldMapType map);

    /// These two give 0 unless their booster runs.
    static int64_t GetTip(int64_t profit, WorldMapType map);
    static float GetNewCookTime(float cookTime, WorldMapType map);

private:
    void OnCreated() override { BecomeInstance(); }
};

} // namespace ct
