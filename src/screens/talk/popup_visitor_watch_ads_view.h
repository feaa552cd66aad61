#pragma once

#include "framework/views/base_view.h"

namespace ct {

class PopupVisitorWatchAdsView : public BaseView {
public:
    static void ResetVisitorWatchAds() { } // PENDING
};

} // namespace ct
