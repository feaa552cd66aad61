#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Text is UTF-8, and a character is a code point. Nothing here depends on the user's locale.
namespace ct::platform {

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
/// Each word gets a capital and goes on in lower case.
std::string ToTitle(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

size_t CountCharacters(std::string_view text);
std::vector<std::string_view> SplitCharacters(std::string_view text);
/// The whole text if it has no more than `count`.
std::string_view FirstCharacters(std::string_view text, size_t count);
/// Whether the text's first character is one, in any script.
bool IsLetterOrDigit(std::string_view character);
/// Without white space of any script at either end.
std::string_view Trim(std::string_view text);

/// Replaces whatever is not UTF-8 with U+FFFD.
std::string RepairUtf8(std::string_view bytes);

/// The amount as written where that currency is at home: "$1.50", "￥150". Empty for a code that no region uses.
std::optional<std::string> FormatCurrency(double amount, std::string_view isoCode);

} // namespace ct::platform
