#pragma once

#include "engine/scene/component.h"

namespace ct {

class ShopCumulativeController : public Component, public SingleInstance<ShopCumulativeController> {
public:
    static void ClearCached() { } // PENDING
};

} // namespace ct
