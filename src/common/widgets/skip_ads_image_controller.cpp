/*
 * Shows the skip-ads objects or the watch-ad ones, chosen once at start, so a purchase made later
 * does not change a running component.
 */
#include "common/widgets/skip_ads_image_controller.h"

#include "data/parameter_records.h"
#include "data/user_data.h"
#include "engine/templates/component_type.h"

namespace ct {

REGISTER_COMPONENT(SkipAdsImageController, Component)

void SkipAdsImageController::OnStart()
{
    const auto show = [](Node* node, bool shown) {
        // Each reference is optional and may be null.
        if (node)
            node->SetActive(shown);
    };
    const bool skips = UserData::SingleParams().AlreadyBoughtSkipAdsPackage;
    show(ObjImgSkipAds, skips);
    show(ObjSkipAds, skips);
    show(ObjImgWatchAds, !skips);
    show(ObjWatchAds, !skips);
}

} // namespace ct
