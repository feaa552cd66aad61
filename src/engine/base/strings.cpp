/*
 * Cuts, joins and compares text byte by byte, with no use of the locale. Trim and Words return
 * views that borrow the caller's buffer, while Split, Join and ReplaceAll return strings of their
 * own.
 */
#include "engine/base/strings.h"

#include <fmt/format.h>

#include <algorithm>

namespace ct {

constexpr std::string_view kWhiteSpace = " \t\r\n";

std::string_view Trim(std::string_view text)
{
    const size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos)
        return "";
    // For " ab " the first kept character is at 1 and the last at 2, so the length is 2 - 1 + 1 =
    // 2.
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1))
        parts.emplace_back(text.substr(0, end));
    parts.emplace_back(text);
    return parts;
}

std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    while (!(text = Trim(text)).empty()) {
        words.push_back(text.substr(0, text.find_first_of(kWhiteSpace)));
        text.remove_prefix(words.back().size());
    }
    return words;
}

std::string Join(const std::vector<std::string>& parts, std::string_view separator)
{
    return fmt::format("{}", fmt::join(parts, separator));
}

std::string ReplaceAll(std::string text, std::string_view what, std::string_view with)
{
    // An empty text is found at every position, so the loop below would never end.
    if (what.empty())
        return text;
    // Steps past the text just put in, so replacing "a" with "aa" does not match its own output.
    for (size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += with.size())
        text.replace(at, what.size(), with);
    return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

} // namespace ct
