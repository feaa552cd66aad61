#pragma once

#include "common/widgets/time_counter.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"

namespace ct {

/// The beginner pass's banner on the restaurant's display: the milestone being worked on, how far along it is and,
/// on the last day, the time left. A tap opens the pass.
class EventBeginnerBannerController : public Component {
public:
    Ref<Label> TxtMilestoneID;
    Ref<Label> TxtTitle;
    Ref<Label> TxtValue;
    Ref<ct::Slider> Slider;
    Ref<Button> BtnEvent;
    Ref<ct::TimeCounter> TimeCounter;
    OptionalRef<Node> ObjSaleOff;
    FIELDS(TxtMilestoneID, TxtTitle, TxtValue, Slider, BtnEvent, TimeCounter, ObjSaleOff)

    void RefreshUI();
    void OnClickBanner();
    HANDLERS(OnClickBanner)

private:
    void OnStart() override;
    void OnDestroyed() override;
};

} // namespace ct
