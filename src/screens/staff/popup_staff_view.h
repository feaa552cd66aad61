#pragma once

#include "engine/base/run_static.h"
#include "framework/views/base_view.h"

namespace ct {

ENUM(STAFF_TAB, UNKNOWN, WAITER_TAB, CASHIER_TAB, ASSEMBLER_TAB, COOK_TAB, WELCOME_TAB, OUTFIT_TAB, Total);

class PopupStaffView : public BaseView {
public:
    /// The tab on which it opens next.
    static inline RunStatic<STAFF_TAB> CacheTabView;

    static void ResetCache() { } // PENDING
};

} // namespace ct
