#pragma once

#include "engine/scene/component.h"

namespace ct {

class Label;
class Slider;

/// The restaurant's name and level, and how far its three ratings have come towards the next tier.
class TierCard : public Component {
public:
    Ref<Label> TxtRestaurantName;
    Ref<Label> TxtRestaurantLevel;
    Ref<Slider> SliderRestaurantPercent;
    Ref<Label> TxtRestaurantPercent;
    Ref<Slider> SliderFacility, SliderService, SliderMenu;
    Ref<Label> TxtFacility, TxtService, TxtMenu;
    FIELDS(TxtRestaurantName, TxtRestaurantLevel, SliderRestaurantPercent, TxtRestaurantPercent, SliderFacility,
        SliderService, SliderMenu, TxtFacility, TxtService, TxtMenu)

    void Refresh();
};

} // namespace ct
