#pragma once

#include "engine/reflect/enum.h"

namespace ct {

/// A parameter that takes a text, or an enumeration member that stands for its own name.
struct KeyName : std::string_view {
    template <std::convertible_to<std::string_view> Text>
    KeyName(const Text& text)
        : std::string_view(text)
    {
    }
    template <NamedEnum E>
    KeyName(E member)
        : std::string_view(ToString(member))
    {
    }

    std::string_view View() const { return *this; }
};

} // namespace ct
