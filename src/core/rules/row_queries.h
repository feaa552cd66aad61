#pragma once

#include "config/world_map_tables.h"
#include "data/enums/resources.h"
#include "framework/key_name.h"

namespace ct {

/// The first of the rows that is for that star, or null.
template <class Row>
const Row* RowAtStar(RowSpan<Row> rows, int32_t star)
{
    for (const Row* row : rows) {
        if (row->Star == star)
            return row;
    }
    return nullptr;
}

/// What the current city offers of a facility type, a kind of dish or a member of staff; null when nothing is said.
inline const WorldMapResourceConfigLibData* CityOffer(RESOURCE_GROUP group, KeyName type)
{
    for (const auto* row : WorldMapResourceConfig::Instance->dataArray()) {
        if (row->ResourceType == type.View() && row->ResourceGroup == ToString(group))
            return row;
    }
    return nullptr;
}

inline bool IsOfferedInCity(RESOURCE_GROUP group, KeyName type)
{
    const auto* offer = CityOffer(group, type);
    return offer && offer->TotalSlots > 0;
}

} // namespace ct
