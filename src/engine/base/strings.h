#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ct {

std::string_view Trim(std::string_view text);

/// Keeps empty parts: "a||b" has three, and the empty text has one.
std::vector<std::string> Split(std::string_view text, char separator);

/// The runs between white space.
std::vector<std::string_view> Words(std::string_view text);

std::string Join(const std::vector<std::string>& parts, std::string_view separator);
std::string ReplaceAll(std::string text, std::string_view what, std::string_view with);

/// For names and keys: only ASCII letters are folded.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

inline bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

/// Strict and free of the locale. A sign and surrounding white space are fine; "12abc" and overflow are not.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

/// Lets a map with text keys be searched with a string_view.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

} // namespace ct
