#pragma once

#include "engine/base/strings.h"

namespace ct::check {

inline constexpr int32_t kFirstSlot = 10101;

/// The parts of a facility's resource name, such as "HallTable1_02#10201".
inline std::string_view ModelOf(std::string_view name)
{
    return name.substr(0, name.find('#'));
}

inline std::string_view KindOf(std::string_view name)
{
    return name.substr(0, name.find('_'));
}

inline int32_t SlotOf(std::string_view name)
{
    const size_t mark = name.find('#');
    return mark == name.npos ? kFirstSlot : ParseNumber<int32_t>(name.substr(mark + 1)).value_or(0);
}

} // namespace ct::check
