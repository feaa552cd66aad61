#pragma once

#include "data/general_resource_data.h"
#include "engine/scene/component.h"

namespace ct {

/// Keeps the live offers.
class OffersController : public Component, public SingleInstance<OffersController> {
public:
    static std::string GetSellingItemFromOfferName(const GeneralResourceData&) { return {}; } // PENDING
};

} // namespace ct
