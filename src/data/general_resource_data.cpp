/*
 * Builds resource codes from typed values and reads them back. The typed constructors end in the
 * one that takes three texts, so a resource is held as text whatever it was made from. Nothing is
 * checked on the way in; Group and the Value methods parse the text at each call.
 */
#include "data/general_resource_data.h"

#include "engine/base/strings.h"
#include "platform/log.h"

namespace ct {

GeneralResourceData::GeneralResourceData(std::string group, std::string name, std::string value)
    : ResourceGroup(std::move(group))
    , ResourceName(std::move(name))
    , ResourceValue(std::move(value))
{
}

GeneralResourceData::GeneralResourceData(RESOURCE_GROUP group, std::string name, int64_t value)
    : GeneralResourceData(ToString(group), std::move(name), std::to_string(value))
{
}

GeneralResourceData::GeneralResourceData(RESOURCE_CONSUMABLES consumable, int64_t value)
    : GeneralResourceData(RESOURCE_GROUP::Consumables, ToString(consumable), value)
{
}

GeneralResourceData::GeneralResourceData(std::string_view code)
{
    // "Consumables|Cash|500" splits into three parts and is taken, while "Cash|500" gives two and
    // is only logged.
    const std::vector<std::string> parts = Split(code, '|');
    if (parts.size() == 3)
        *this = {parts[0], parts[1], parts[2]};
    else
        Log::Error("Not support code format!");
}

std::string GeneralResourceData::ConvertResourceCode() const
{
    // Nothing is escaped, so a part must not contain the separator, or the code splits into more
    // than three when read back.
    return Join({ResourceGroup, ResourceName, ResourceValue}, "|");
}

RESOURCE_GROUP GeneralResourceData::Group() const
{
    return FindEnum<RESOURCE_GROUP>(ResourceGroup).value_or(RESOURCE_GROUP::Unknown);
}

int32_t GeneralResourceData::ValueInt() const
{
    // Too large a number is not clamped: "3000000000" gives 0 here and its full value from
    // ValueLong.
    return ParseNumber<int32_t>(ResourceValue).value_or(0);
}

int64_t GeneralResourceData::ValueLong() const
{
    return ParseNumber<int64_t>(ResourceValue).value_or(0);
}

void GeneralResourceData::SetValue(int64_t value)
{
    ResourceValue = std::to_string(value);
}

} // namespace ct
