#pragma once

#include "engine/json/json.h"
#include "engine/reflect/enum.h"
#include "engine/reflect/fields.h"

#include <memory>
#include <utility>

namespace ct {

/// How a type is written and read. Numbers, flags, texts, enumerations, structs with FIELDS, lists, maps, optionals
/// and shared pointers have a form here; specialise it for anything else.
template <class T>
struct JsonForm;

template <class T>
Json ToJson(const T& value)
{
    return JsonForm<T>::Write(value);
}

/// Reads all that fits into `value`, and answers false if something did not. A null gives 0, false or the empty
/// text, and leaves a struct, list or map as it is; so does a member that is missing. Unknown members are skipped.
template <class T>
bool FromJson(const Json& json, T& value)
{
    return JsonForm<T>::Read(json, value);
}

template <class T>
std::string ToJsonText(const T& value)
{
    return ToJson(value).Dump();
}

/// Empty unless the text is JSON, is not null, and fits a T throughout.
template <class T>
std::optional<T> FromJsonText(std::string_view text)
{
    const std::optional<Json> json = Json::Parse(text);
    std::optional<T> value(std::in_place);
    if (!json || json->IsNull() || !FromJson(*json, *value))
        value.reset();
    return value;
}

template <class T>
concept JsonMap = requires { typename T::mapped_type; };

template <class T>
concept JsonList = !JsonMap<T> && !std::same_as<T, std::string> && requires(T list) { list.emplace_back(); };

template <>
struct JsonForm<Json> {
    static Json Write(const Json& value) { return value; }
    static bool Read(const Json& json, Json& value)
    {
        value = json;
        return true;
    }
};

template <>
struct JsonForm<std::string> {
    static Json Write(const std::string& value) { return value; }
    static bool Read(const Json& json, std::string& value)
    {
        if (json.IsArray() || json.IsObject())
            return false;
        value = json.AsText();
        return true;
    }
};

template <class T>
    requires std::is_arithmetic_v<T>
struct JsonForm<T> {
    static Json Write(T value) { return value; }
    static bool Read(const Json& json, T& value)
    {
        if constexpr (std::same_as<T, bool>) {
            return Take(json, json.IsBool(), json.AsBool(), value);
        } else if constexpr (std::integral<T>) {
            const std::optional<int64_t> integer = json.ToInteger();
            return Take(json, integer && std::in_range<T>(*integer), integer.value_or(0), value);
        } else {
            return Take(json, json.ToReal().has_value(), sizeof(T) == 4 ? json.AsFloat() : json.AsDouble(), value);
        }
    }

private:
    static bool Take(const Json& json, bool fits, auto read, T& value)
    {
        if (!fits && !json.IsNull())
            return false;
        value = static_cast<T>(read);
        return true;
    }
};

/// A wrapper that stands for the number or flag that its `Get` gives.
template <class T>
    requires std::is_arithmetic_v<decltype(std::declval<const T&>().Get())>
struct JsonForm<T> {
    static Json Write(const T& value) { return value.Get(); }
    static bool Read(const Json& json, T& value)
    {
        auto plain = value.Get();
        const bool fits = FromJson(json, plain);
        value = plain;
        return fits;
    }
};

/// Written as its number; read from its number or its name.
template <NamedEnum E>
struct JsonForm<E> {
    static Json Write(E value) { return static_cast<int32_t>(value); }
    static bool Read(const Json& json, E& value)
    {
        auto number = static_cast<int32_t>(value);
        const std::optional<E> named = FindEnum<E>(json.AsText());
        const bool fits = named || FromJson(json, number);
        value = named.value_or(static_cast<E>(number));
        return fits;
    }
};

template <class T>
struct JsonForm<std::optional<T>> {
    static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }
    static bool Read(const Json& json, std::optional<T>& value)
    {
        value.reset();
        return json.IsNull() || FromJson(json, value.emplace());
    }
};

/// Never read as empty, so that whoever walks a list of them need not ask.
template <class T>
struct JsonForm<std::shared_ptr<T>> {
    static Json Write(const std::shared_ptr<T>& value) { return value ? ToJson(*value) : Json(); }
    static bool Read(const Json& json, std::shared_ptr<T>& value)
    {
        value = std::make_shared<T>();
        return FromJson(json, *value);
    }
};

template <JsonList List>
struct JsonForm<List> {
    static Json Write(const List& list)
    {
        Json json = Json::Array();
        for (const typename List::value_type& item : list)
            json.Add(ToJson(item));
        return json;
    }

    static bool Read(const Json& json, List& list)
    {
        if (!json.IsArray())
            return json.IsNull();
        bool fits = true;
        list.clear();
        for (const Json& item : json.Items()) {
            typename List::value_type element{};
            fits &= FromJson(item, element);
            list.push_back(std::move(element));
        }
        return fits;
    }
};

/// Keys are texts or integers.
template <JsonMap Map>
struct JsonForm<Map> {
    static Json Write(const Map& map)
    {
        Json json = Json::Object();
        for (const auto& [key, value] : map) {
            if constexpr (std::integral<typename Map::key_type>)
                json.Append(std::to_string(key), ToJson(value));
            else
                json.Append(key, ToJson(value));
        }
        return json;
    }

    static bool Read(const Json& json, Map& map)
    {
        if (!json.IsObject())
            return json.IsNull();
        bool fits = true;
        map = Map();
        for (const auto& [name, member] : json.Members()) {
            typename Map::key_type key{};
            typename Map::mapped_type value{};
            fits &= FromJson(name, key);
            fits &= FromJson(member, value);
            if constexpr (requires { map.Set(key, std::move(value)); })
                map.Set(key, std::move(value));
            else
                map.insert_or_assign(key, std::move(value));
        }
        return fits;
    }
};

template <HasFields T>
struct JsonForm<T> {
    static Json Write(const T& value)
    {
        Json json = Json::Object();
        ForEachField(value, [&](std::string_view name, const auto& field) { json.Append(name, ToJson(field)); });
        return json;
    }

    static bool Read(const Json& json, T& value)
    {
        if (!json.IsObject())
            return json.IsNull();
        bool fits = true;
        ForEachField(value, [&](std::string_view name, auto& field) {
            if (const Json* member = json.Find(name))
                fits &= FromJson(*member, field);
        });
        return fits;
    }
};

/// A type with `ToIso` and `ParseIso`, which is to say DateTime, travels as that text.
template <class T>
    requires requires(const T& value) { T::ParseIso(value.ToIso()); }
struct JsonForm<T> {
    static Json Write(const T& value) { return value.ToIso(); }
    static bool Read(const Json& json, T& value)
    {
        const std::optional<T> read = T::ParseIso(json.AsText());
        value = read.value_or(value);
        return read || json.IsNull();
    }
};

} // namespace ct
