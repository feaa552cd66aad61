#pragma once

#include "engine/reflect/enum.h"
#include "engine/scene/component.h"

namespace ct {

ENUM(CountryTier, Tier1, Tier2, Tier3, Others);

/// Looks up the player's country once for a save, sorts it into a tier and applies that tier's tables.
class CountrySegmentsController : public Component, public SingleInstance<CountrySegmentsController> {
public:
    static CountryTier GetCountryTier() { return Instance ? Instance->currentCountryTier : CountryTier::Others; }

    void DetectCountryTier(const std::string& countryCode);
    void DetectDefault() { currentCountryTier = CountryTier::Tier1; }
    void OverrideConfig() const;

private:
    void OnCreated() override { BecomeInstance(); }
    void OnStart() override { StartRoutine(Detect()); }
    Routine Detect();
    void OnRemoteValuesArrived();

    CountryTier currentCountryTier = CountryTier::Others;
};

} // namespace ct
