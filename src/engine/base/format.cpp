/*
 * Turns values into text by rewriting decimal digits. A FormatArg holds its value as text from the
 * start, so a style is parsed into digit counts and applied to that string, not to the number.
 * FormatList finds the placeholders and asks the argument each one names for its styled text.
 */
#include "engine/base/format.h"

#include "engine/base/strings.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace ct {

namespace {

struct NumberStyle {
    size_t leastWhole = 1;
    size_t leastDecimals = 0;
    size_t mostDecimals = 0;
    bool grouped = false;
};

std::optional<NumberStyle> ParseStyle(std::string_view style)
{
    // An empty or unknown style gives nothing, and Styled then returns the plain text.
    if (style.empty())
        return std::nullopt;
    if (style.find_first_not_of("0#.,") == style.npos) {
        const std::string_view whole = style.substr(0, style.find('.'));
        const std::string_view decimals = style.substr(std::min(whole.size() + 1, style.size()));
        const auto zeros = [](std::string_view part) { return static_cast<size_t>(std::ranges::count(part, '0')); };
        // "#,##0.0#" gives at least one whole digit, one to two decimals, and grouping.
        return NumberStyle{zeros(whole), zeros(decimals), decimals.size(), Contains(whole, ",")};
    }
    const std::optional<size_t> count = ParseNumber<uint8_t>(style.substr(1));
    switch (style[0]) {
    case 'D': return NumberStyle{.leastWhole = count.value_or(1)};
    case 'F':
    case 'N': return NumberStyle{1, count.value_or(2), count.value_or(2), style[0] == 'N'};
    default: return std::nullopt;
    }
}

// The comparison with 0 turns a negative zero into a plain one, so no "-0" appears.
std::string Shortest(auto real)
{
    char digits[400]; // the smallest double has 324 decimals
    return {digits, std::to_chars(digits, std::end(digits), real == 0 ? 0 : real, std::chars_format::fixed).ptr};
}

// Carries from the right: "199" becomes "200", and "999" grows to "1000".
void AddOne(std::string& digits)
{
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if ((*digit)++ != '9')
            return;
        *digit = '0';
    }
    digits.insert(0, "1");
}

/// Rounds the digits as they are written, so that 2.675 gives 2.68 although the nearest double is a little less.
std::string Apply(const NumberStyle& style, std::string_view number)
{
    const bool negative = number.starts_with('-');
    std::vector<std::string> sides = Split(number.substr(negative), '.');
    sides.resize(2);
    // Keeps one decimal more than will be shown, padded with zeros if need be; that last digit
    // alone decides the rounding.
    sides[1].resize(style.mostDecimals + 1, '0');

    std::string digits = sides[0] + sides[1].substr(0, style.mostDecimals);
    if (sides[1].back() >= '5')
        AddOne(digits);
    // Checked after rounding, so -0.04 with "F1" gives "0.0" without a sign.
    const bool isZero = digits.find_first_not_of('0') == digits.npos;

    // Counted from the end, because a carry may have added a digit in front.
    std::string decimals = digits.substr(digits.size() - style.mostDecimals);
    decimals.resize(std::max(decimals.find_last_not_of('0') + 1, style.leastDecimals));

    std::string whole = digits.substr(0, digits.size() - style.mostDecimals);
    // A lone zero goes too, so 0.5 with "#.#" gives ".5"; the padding below brings back what the
    // style demands.
    whole.erase(0, whole.find_first_not_of('0'));
    whole.insert(0, style.leastWhole - std::min(style.leastWhole, whole.size()), '0');
    // Works leftwards, so an inserted comma never shifts the positions still to come: 1234567,
    // 1234,567, 1,234,567.
    for (size_t end = whole.size(); style.grouped && end > 3; end -= 3)
        whole.insert(end - 3, ",");

    return (negative && !isZero ? "-" : "") + whole + (decimals.empty() ? "" : ".") + decimals;
}

} // namespace

FormatArg::FormatArg(const char* text)
    : text(text)
{
}

FormatArg::FormatArg(std::string_view text)
    : text(text)
{
}

FormatArg::FormatArg(std::string text)
    : text(std::move(text))
{
}

FormatArg::FormatArg(int64_t number)
    : text(std::to_string(number))
    , isNumber(true)
{
}

// Infinities and NaN are kept as words and not marked as numbers, since Apply can only handle
// digits.
FormatArg::FormatArg(float number)
    : text(Shortest(number))
    , isNumber(std::isfinite(number))
{
}

FormatArg::FormatArg(double number)
    : text(Shortest(number))
    , isNumber(std::isfinite(number))
{
}

std::string FormatArg::Styled(std::string_view style) const
{
    const std::optional<NumberStyle> parsed = isNumber ? ParseStyle(style) : std::nullopt;
    return parsed ? Apply(*parsed, text) : text;
}

std::string FormatList(std::string_view text, std::span<const FormatArg> values)
{
    std::string filled;
    for (size_t close; (close = text.find('}')) != text.npos; text.remove_prefix(close + 1)) {
        const std::string_view head = text.substr(0, close);
        // The nearest opening brace counts, so "{{0}" keeps its first brace and fills in the rest.
        const size_t open = head.rfind('{');
        const std::string_view inside = open == head.npos ? "" : head.substr(open + 1);
        const std::string_view number = inside.substr(0, inside.find(':'));
        if (const std::optional<size_t> index = ParseNumber<size_t>(number); index && *index < values.size()) {
            filled += head.substr(0, open);
            filled += values[*index].Styled(inside.substr(std::min(number.size() + 1, inside.size())));
        } else {
            // No such value: the text is copied up to and including the closing brace.
            filled += text.substr(0, close + 1);
        }
    }
    return filled += text;
}

// Each value becomes a text argument, so "{0:D2}" with "7" stays "7".
std::string FormatList(std::string_view text, std::span<const std::string> values)
{
    return FormatList(text, std::vector<FormatArg>(values.begin(), values.end()));
}

} // namespace ct
