#pragma once

#include "engine/reflect/enum.h"
#include "engine/scene/component.h"

namespace ct {

ENUM(CountryTier, Tier1, Tier2, Tier3, Others);

class CountrySegmentsController : public Component, public SingleInstance<CountrySegmentsController> {
public:
    static CountryTier GetCountryTier() { return CountryTier::Others; } // PENDING
};

} // namespace ct
