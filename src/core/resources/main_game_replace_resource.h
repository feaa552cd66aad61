#pragma once

#include "data/general_resource_data.h"

#include <vector>

namespace ct {

struct ReplaceResourceConfigLibData;

/// Turns a reward that is of no use to the player into its substitutes.
class MainGameReplaceResource {
public:
    using Resources = std::vector<GeneralResourceData>;

    bool IsResourceTypeCanReplace(const GeneralResourceData& resource) const;
    bool IsResourceAlreadyOwned(const GeneralResourceData& resource) const;
    /// A facility of a type that the current stage does not have.
    bool IsResourceNeedToReplaceNotOpenInMap(const GeneralResourceData& resource) const;

    /// The substitutes of what is owned already; otherwise, and when it has none, the reward itself.
    Resources ReplaceResourceCheckClaimed(const GeneralResourceData& resource) const;
    Resources ReplaceResourceNoCheckClaimed(const GeneralResourceData& resource) const;
    /// The same for a list, with equal results added up.
    Resources ReplaceResourceListCheckClaimed(const Resources& resources) const;
    Resources ReplaceResourceListNoCheckClaimed(const Resources& resources) const;

    const ReplaceResourceConfigLibData* FindConfig(const GeneralResourceData& resource) const;
    GeneralResourceData CalculateResourceValueAfterReplace(
        const GeneralResourceData& granted, const GeneralResourceData& substitute) const;
};

} // namespace ct
