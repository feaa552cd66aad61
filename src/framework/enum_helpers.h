#pragma once

#include "engine/reflect/enum.h"

namespace ct {

/// Tables and saves hold members by name. Members are declared in ascending order, so the first is the lowest.
template <NamedEnum E>
struct EnumHelpers {
    /// Ignores case. A text that names no member gives the first one.
    static E Convert(std::string_view value)
    {
        return FindEnum<E>(value).value_or(static_cast<E>(EnumTable::Of<E>().Members().front().value));
    }

    static std::vector<E> GetValues()
    {
        std::vector<E> values;
        for (const EnumTable::Member& member : EnumTable::Of<E>().Members())
            values.push_back(static_cast<E>(member.value));
        return values;
    }

    static int32_t GetLenght() { return static_cast<int32_t>(EnumTable::Of<E>().Members().size()); }
};

} // namespace ct
