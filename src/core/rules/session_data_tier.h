#pragma once

#include <string>

namespace ct {

/// Handed over in POPUP_TIER: the page on which "PopupTier" opens.
struct SessionDataTier {
    std::string TierName;
    bool IsShowingTierMax = false;
};

} // namespace ct
