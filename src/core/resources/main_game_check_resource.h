#pragma once

#include "data/general_resource_data.h"

namespace ct {

/// Counts and spends a requirement, be it a counted amount or pieces on the board.
class MainGameCheckResource {
public:
    bool CheckResourcesAvailable(const GeneralResourceData& resource) const;
    int64_t GetResources(std::string_view group, std::string_view name) const;
    void UseResources(const GeneralResourceData& resource) const;
};

} // namespace ct
