#pragma once

#include "data/enums/resources.h"
#include "engine/reflect/fields.h"

#include <string>

namespace ct {

/// A reward, a cost or a gift. As one text it is a resource code: "Consumables|Cash|500".
struct GeneralResourceData {
    std::string ResourceGroup; ///< A RESOURCE_GROUP name.
    std::string ResourceName;
    std::string ResourceValue; ///< A count, a star level or a percentage, in decimal.
    FIELDS(ResourceGroup, ResourceName, ResourceValue)

    GeneralResourceData() = default;
    GeneralResourceData(std::string group, std::string name, std::string value);
    GeneralResourceData(RESOURCE_GROUP group, std::string name, int64_t value);
    GeneralResourceData(RESOURCE_CONSUMABLES consumable, int64_t value);
    /// A code that has not three parts is logged and leaves all three empty.
    explicit GeneralResourceData(std::string_view code);

    std::string ConvertResourceCode() const;

    /// Unknown for a name that is no group.
    RESOURCE_GROUP Group() const;

    /// 0 unless the whole value is an integer of that width.
    int32_t ValueInt() const;
    int64_t ValueLong() const;
    void SetValue(int64_t value);

    bool operator==(const GeneralResourceData&) const = default;
};

} // namespace ct
