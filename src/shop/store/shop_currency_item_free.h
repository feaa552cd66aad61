#pragma once

#include "engine/scene/component.h"

namespace ct {

/// The shop's free diamonds.
class ShopCurrencyItemFree : public Component {
public:
    static bool IsCanFreeEarn() { return false; } // PENDING
    static bool CheckCountDownAndWatchAds() { return false; } // PENDING
};

} // namespace ct
