#pragma once

#include "data/enums/tutorial.h"
#include "engine/ui/widgets/button.h"

namespace ct {

class BannerScroller;
class EventBeginnerBannerController;
class EventLDBBannerController;
class EventLDBBeginnerBannerController;
class EventLDBFakeBannerController;

/// The row of live events' banners on a display. Each refresh adds the banner of an event that has begun, takes
/// away that of one that is over, and lets the others redraw. It also tells the tutorial which banner to point out.
class EventBannerPositionController : public Component {
public:
    Ref<Node> GroupTransform;
    Ref<ct::BannerScroller> BannerScroller;
    FIELDS(GroupTransform, BannerScroller)

    void RefreshEventBanner();
    bool IsNeedTutorialTrigger() const;
    EnumCondition GetTutorialTriggerConditon() const;
    /// Hides the other banners until the one pointed at is tapped. Null for a condition that has no banner.
    Ref<Button> GetFocusEventBanner(EnumCondition condition);
    void SaveFocusEventBanner(EnumCondition condition);

private:
    void CheckAndShowEventBeginnerBanner();
    /// Null if the template has no banner in it.
    Node* MakeBanner(const std::string& prefab, const std::string& name) const;
    /// Each that exists.
    std::vector<Ref<Node>> Banners() const;
    bool HasAnyBanner() const;

    Ref<EventBeginnerBannerController> eventBeginnerBannerController;
    Ref<EventLDBFakeBannerController> eventLDBFakeBannerController;
    Ref<EventLDBBeginnerBannerController> eventLDBBeginnerBannerController;
};

} // namespace ct
