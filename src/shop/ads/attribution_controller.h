#pragma once

#include "engine/scene/component.h"

namespace ct {

class AttributionController : public Component, public SingleInstance<AttributionController> {
public:
    /// Comes before any controller exists.
    static void SetAttributionConsent(bool /*isGDPR*/, bool /*hasConsent*/) { } // PENDING
};

} // namespace ct
