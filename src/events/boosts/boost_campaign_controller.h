#pragma once

#include "data/enums/progression.h"
#include "data/enums/resources.h"
#include "engine/scene/component.h"

namespace ct {

/// Runs the boosters.
class BoostCampaignController : public Component, public SingleInstance<BoostCampaignController> {
public:
    static int64_t GetTip(int64_t /*profit*/, WorldMapType) { return 0; } // PENDING
    static bool IsBoosting(BoostType, WorldMapType) { return false; } // PENDING
};

} // namespace ct
