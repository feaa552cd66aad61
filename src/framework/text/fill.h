#pragma once

#include <fmt/core.h>

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace ct {

/// Puts the values in place of {0}, {1} and so on. Any other brace stays as it is, and so does whatever a value holds.
std::string FillList(std::string_view text, std::span<const std::string> values);

/// The same for texts, numbers and enumeration members: Fill("{0} of {1}", 2, 5).
template <class... Values>
std::string Fill(std::string_view text, const Values&... values)
{
    return FillList(text, std::array<std::string, sizeof...(Values)>{fmt::format("{}", values)...});
}

} // namespace ct
