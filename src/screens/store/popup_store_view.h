#pragma once

#include "framework/views/base_view.h"

namespace ct {

class PopupStoreView : public BaseView {
public:
    static void ResetCache() { } // PENDING
};

} // namespace ct
