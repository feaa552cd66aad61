#pragma once

#include "engine/base/strings.h"
#include "engine/reflect/enum.h"
#include "engine/reflect/fields.h"

#include <concepts>
#include <map>
#include <optional>
#include <span>

/// Turns the cells of a sheet into values. A cell that does not convert gives none, without a log.
namespace ct::DataUtil {

/// Undoes a spreadsheet's quoting: the outer quotes go, and doubled ones become single up to the first lone one.
std::string RemoveQuote(std::string_view text);
std::string RemoveDoubleQuote(std::string_view text);

/// The non-empty pieces between semicolons.
std::vector<std::string> Pieces(std::string_view cell);

template <class T>
std::optional<T> ObjectGet(std::string_view cell);

template <class T>
    requires std::same_as<T, std::string> || std::signed_integral<T>
std::optional<T> ConvertToType(std::string_view text)
{
    return ObjectGet<T>(text);
}

/// Pieces are not trimmed, and one that does not convert stays at its default.
template <class T>
std::vector<T> ArrayGet(std::string_view cell)
{
    std::vector<T> values;
    for (const std::string& piece : Pieces(cell))
        values.push_back(ObjectGet<T>(piece).value_or(T{}));
    return values;
}

/// Pieces are trimmed, and one that does not convert fails the list.
template <class T>
std::optional<std::vector<T>> ObjectGetList(std::string_view cell)
{
    std::vector<T> values;
    for (const std::string& piece : Pieces(RemoveQuote(cell))) {
        auto value = ConvertToType<T>(Trim(piece));
        if (!value)
            return std::nullopt;
        values.push_back(std::move(*value));
    }
    return values;
}

template <NamedEnum E>
std::optional<E> MemberGet(std::string_view cell)
{
    if (const auto member = FindEnum<E>(cell); member && ToString(*member) == cell)
        return member;
    const auto number = ParseNumber<int32_t>(cell);
    return number ? std::optional(static_cast<E>(*number)) : std::nullopt;
}

/// The pieces fill the record's fields in order. A piece that does not convert ends it: that field and the ones
/// after it keep their defaults.
template <HasFields Record>
Record RecordGet(std::string_view cell)
{
    const std::vector<std::string> pieces = Pieces(cell);
    Record record{};
    size_t next = 0;
    bool isBroken = false;
    ForEachField(record, [&]<class Field>(std::string_view, Field& field) {
        if (isBroken || next >= pieces.size())
            return;
        if (auto value = ObjectGet<Field>(pieces[next++]))
            field = std::move(*value);
        else
            isBroken = true;
    });
    return record;
}

template <class T>
std::optional<T> ObjectGet(std::string_view cell)
{
    if constexpr (std::same_as<T, std::string>)
        return std::string(cell);
    else if constexpr (std::same_as<T, bool>)
        return Trim(cell) == "true" || Trim(cell) == "false" ? std::optional(Trim(cell) == "true") : std::nullopt;
    else if constexpr (std::is_arithmetic_v<T>)
        return ParseNumber<T>(cell);
    else if constexpr (NamedEnum<T>)
        return MemberGet<T>(cell);
    else if constexpr (HasFields<T>)
        return RecordGet<T>(cell);
    else
        return ObjectGetList<typename T::value_type>(cell);
}

template <class T>
constexpr bool IsSmallIntegralValue(const T&)
{
    return std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char> && sizeof(T) <= sizeof(int64_t);
}

template <class T>
constexpr bool IsSmallFloatingPointValue(const T&)
{
    return std::same_as<T, float> || std::same_as<T, double>;
}

template <class T>
std::map<std::string, std::string> ConvertObjectToStringDictionary(
    const std::map<std::string, std::optional<T>>& values)
{
    std::map<std::string, std::string> texts;
    for (const auto& [key, value] : values)
        texts[key] = value ? fmt::format("{}", *value) : "null";
    return texts;
}

template <class T>
T GetLastElement(const std::vector<T>& values)
{
    return values.empty() ? T{} : values.back();
}

} // namespace ct::DataUtil
