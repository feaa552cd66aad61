#pragma once

#include "engine/scene/component.h"

namespace ct {

class AdMediationManager : public Component, public SingleInstance<AdMediationManager> {
public:
    bool IsShowingAds = false;

    static void Initiation() { } // PENDING
    /// Comes before any controller exists.
    static void SetAdMediationConsent(bool /*hasConsent*/) { } // PENDING
};

} // namespace ct
