#pragma once

#include "engine/scene/component.h"

namespace ct::platform {
struct AdImpression;
}

namespace ct {

/// Reports what purchases and videos earn to the install-attribution service. Test builds report nothing.
class AttributionController : public Component {
public:
    /// Comes before any controller exists.
    static void SetAttributionConsent(bool isGDPR, bool hasConsent);
    static void TrackingTransaction(const std::string& price);
    static void TrackingAdRevenue(const platform::AdImpression& impression);

private:
    void OnStart() override;
    static void Init();
};

} // namespace ct
