#pragma once

#include "engine/scene/component.h"

namespace ct {

/// Gives a reward button its watch-an-ad look, or the other one once the player has paid to skip ads.
class SkipAdsImageController : public Component {
public:
    OptionalRef<Node> ObjImgWatchAds;
    OptionalRef<Node> ObjImgSkipAds;
    OptionalRef<Node> ObjWatchAds;
    OptionalRef<Node> ObjSkipAds;
    FIELDS(ObjImgWatchAds, ObjImgSkipAds, ObjWatchAds, ObjSkipAds)

private:
    void OnStart() override;
};

} // namespace ct
