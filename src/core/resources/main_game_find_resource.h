#pragma once

#include "data/general_resource_data.h"

#include <vector>

namespace ct {

/// Tells where a resource is to be had at the moment.
class MainGameFindResource {
public:
    std::vector<FIND_RESOURCE_FROM> FindResourceFrom(const GeneralResourceData& resource);
    /// The offer of the last search that found one.
    const std::string& GetLastOfferNameFindResource() const { return cacheOfferName; }
    /// Whether the event of that name or id has yet to begin, or a running one gives the item.
    bool HasCollectInEvent(std::string_view eventName, const GeneralResourceData& resource);

private:
    std::string cacheOfferName;
};

} // namespace ct
