#pragma once

#include "engine/reflect/enum.h"

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>

namespace ct {

/// One value for a placeholder: a text, a number, an enumeration member, or a wrapper whose `Get` gives a number.
class FormatArg {
public:
    FormatArg(const char* text);
    FormatArg(std::string_view text);
    FormatArg(std::string text);
    FormatArg(int64_t number);
    FormatArg(float number);
    FormatArg(double number);
    FormatArg(std::integral auto number)
        : FormatArg(static_cast<int64_t>(number))
    {
    }
    FormatArg(NamedEnum auto member)
        : FormatArg(ToString(member))
    {
    }
    template <class Wrapper>
        requires std::is_arithmetic_v<decltype(std::declval<const Wrapper&>().Get())>
    FormatArg(const Wrapper& wrapper)
        : FormatArg(wrapper.Get())
    {
    }

    /// See FormatNumber. A text takes no style.
    std::string Styled(std::string_view style) const;

private:
    std::string text;
    bool isNumber = false;
};

/// A number without the locale. No style gives its shortest form. "D2" pads to two digits, "F1" has one decimal and
/// "N0" groups thousands; in a picture such as "0.0#" or "#,##0", 0 is a digit and # is one unless it is a needless
/// zero. Halves round away from zero.
inline std::string FormatNumber(const FormatArg& number, std::string_view style = {})
{
    return number.Styled(style);
}

/// Format for values that were gathered at run time.
std::string FormatList(std::string_view text, std::span<const FormatArg> values);
std::string FormatList(std::string_view text, std::span<const std::string> values);

/// Fills "{0}" and "{1:D2}" in a text that may come from anywhere. Braces that name no value stay as they are, and
/// what was filled in is not looked at again.
template <class... Values>
std::string Format(std::string_view text, const Values&... values)
{
    return FormatList(text, std::array<FormatArg, sizeof...(Values)>{FormatArg(values)...});
}

} // namespace ct
