#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Ways to write numbers and texts as other texts. Reading back answers nothing for a text of the wrong form.
namespace ct::Helper {

constexpr std::string_view BaseChars62 = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

std::string ULongToBase62(uint64_t value);
std::optional<uint64_t> Base62ToULong(std::string_view text);
std::string ULongToBase16(uint64_t value);

/// Appends an underscore and the ticks of the local time, and takes that off again.
std::string AddDateTimeStick(std::string_view text);
std::optional<std::string> RemoveDateTimeStick(std::string_view text);

/// Obscures a text with the setting cipher.pass_phrase. Both answer nothing while that is not set.
std::optional<std::string> Encypt(std::string_view text);
std::optional<std::string> Decypt(std::string_view text);

} // namespace ct::Helper
