#pragma once

#include "common/stars/curved_horizon_layout.h"

namespace ct {

struct TierStarData {
    std::string StarStatus;
    Ref<Node> ObjStar;
    FIELDS(StarStatus, ObjStar)
};

/// A row of slots, each empty and hidden or holding a copy of one of the sample stars.
class TierStarController : public Component {
public:
    std::vector<TierStarData> TierStarDataList;
    std::vector<Ref<Node>> StarTransformList;
    OptionalRef<ct::CurvedHorizonLayout> CurvedHorizonLayout;
    FIELDS(TierStarDataList, StarTransformList, CurvedHorizonLayout)

    /// From the sixth star on the row starts again in a second look. The newest star blinks.
    void SetStarForTier(int32_t currentStar, int32_t totalStar);
    void SetStarForTierMax();
    void SetStarForMenu(int32_t currentStar);

    void SetStarStatusTotal(std::string_view starStatus, int32_t total);
    /// Slots count from 0. An index past the last one means the last.
    void SetStarStatusIndex(std::string_view starStatus, int32_t index);
    void ClearAllCache();
    void ClearStarAtIndex(int32_t index);
    void CloneObjectAtIndex(std::string_view starStatus, int32_t index);
    Ref<Node> GetStarWithStatus(std::string_view starStatus) const;

private:
    void OnCreated() override;
    int32_t Count() const { return static_cast<int32_t>(StarTransformList.size()); }
    Node& Slot(int32_t index) const { return *StarTransformList.at(static_cast<size_t>(index)); }
    void Arrange();
};

} // namespace ct
