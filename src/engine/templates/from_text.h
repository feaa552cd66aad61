#pragma once

#include "engine/base/strings.h"
#include "engine/reflect/enum.h"
#include "platform/geometry.h"

namespace ct {

// How a value is spelt in a template. Overload FromText beside a type to make it usable as a field.

bool FromText(std::string_view text, bool& value);
bool FromText(std::string_view text, std::string& value);
/// "x y", or one number for both.
bool FromText(std::string_view text, Vec2& value);
/// "left bottom right top".
bool FromText(std::string_view text, Rect& value);
/// "#RRGGBB", "#RRGGBBAA", or the name of a <color>, which may be followed by an opacity: "ink 0.5".
bool FromText(std::string_view text, Color& value);

template <class Number>
    requires(std::is_arithmetic_v<Number> && !std::same_as<Number, bool>)
bool FromText(std::string_view text, Number& value)
{
    const std::optional<Number> parsed = ParseNumber<Number>(text);
    value = parsed.value_or(value);
    return parsed.has_value();
}

/// The member's name in any case; "top-left" will do for TopLeft.
template <NamedEnum E>
bool FromText(std::string_view text, E& value)
{
    const std::optional<E> member = FindEnum<E>(ReplaceAll(std::string(text), "-", ""));
    value = member.value_or(value);
    return member.has_value();
}

/// The empty text gives none.
template <class T>
bool FromText(std::string_view text, std::optional<T>& value)
{
    value.reset();
    return text.empty() || FromText(text, value.emplace());
}

/// The items of a list are set apart by commas, or else by spaces.
std::vector<std::string> ListItems(std::string_view text);

} // namespace ct
