#pragma once

#include "engine/reflect/enum.h"
#include "engine/scene/component.h"

namespace ct {

class ShopCumulativeController : public Component, public SingleInstance<ShopCumulativeController> {
public:
    MEMBER_ENUM(Level_Status, Not_Done, Done_But_Not_Collected, Collected);

    static void ClearCached() { } // PENDING
    static int32_t GetMaxPoints() { return 0; } // PENDING
    static int32_t GetCurrentLevelDone() { return 0; } // PENDING
    static Level_Status GetStatus(int32_t /*level*/) { return Level_Status::Not_Done; } // PENDING
};

} // namespace ct
