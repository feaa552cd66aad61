#pragma once

#include "data/enums/screens.h"

namespace ct {

ENUM(STORE_TAB, UNKNOWN, OUTSIDE_TAB, HALL_TAB, KITCHEN_TAB, VIP_TAB, Total);

ENUM(MENU_TAB, UNKNOWN, PIZZA_TAB, FOOD_TAB, DESSERTS_TAB, Total);

/// Handed over in POPUP_STORE: the tab on which the store opens, and the row to which it scrolls.
struct SessionStore {
    std::string FacilityTypeFocus;
    int32_t FacilitySlotIndexFocus = 0;
    STORE_TAB StoreStab = STORE_TAB::UNKNOWN;
    SUB_TAB SubTab = SUB_TAB::UNKNOWN;
};

} // namespace ct
