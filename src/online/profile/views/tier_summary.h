#pragma once

#include "common/stars/tier_star_controller.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/label.h"

namespace ct {

struct TierLibData;
struct WorldMapConfigLibData;

/// A tier at a glance: its medal, name, level and stars.
class TierSummary : public Component {
public:
    /// It is named after the stage. Without a tier it stays as it is, and without a stage it has no name.
    void Show(const TierLibData* tier, const WorldMapConfigLibData* stage);

private:
    Ref<Image> ImgMedal;
    Ref<Label> TxtTier;
    Ref<Label> TxtLevel;
    Ref<TierStarController> StarController;
    FIELDS(ImgMedal, TxtTier, TxtLevel, StarController)
};

} // namespace ct
