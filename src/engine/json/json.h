#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ct {

/// A JSON value. Objects keep their order and integers all 64 bits. Reading never fails: what is missing or of another
/// kind reads as null, so `reply["data"]["items"][0].AsInt()` is safe on anything that a server may send.
/// json/convert.h turns structs and containers into these and back.
class Json {
public:
    struct Member;
    static constexpr size_t kMaxDepth = 100;

    Json();
    Json(std::nullptr_t);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(int64_t integer);
    Json(double real);
    /// Keeps the float's shortest digits: 0.1f is written 0.1.
    Json(float real);
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    Json(Integer integer)
        : Json(static_cast<int64_t>(integer))
    {
    }
    Json(std::same_as<bool> auto flag)
        : Json(Flag(flag))
    {
    }
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json) noexcept;
    ~Json();

    /// Json::Object({{"id", 7}, {"tags", Json::Array({"a", "b"})}})
    static Json Object(std::initializer_list<Member> members);
    static Json Object();
    static Json Array(std::initializer_list<Json> items = {});

    /// Empty for what is not JSON or is nested deeper than kMaxDepth. Bytes that are not UTF-8 become U+FFFD, and a
    /// repeated name replaces the earlier value.
    static std::optional<Json> Parse(std::string_view text);
    /// Compact, and always readable by Parse: a real that is not finite is written as null.
    std::string Dump() const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsInteger() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsArray() const;
    bool IsObject() const;

    /// A whole number in range, or a text that holds one.
    std::optional<int64_t> ToInteger() const;
    /// A finite number, or a text that holds one.
    std::optional<double> ToReal() const;

    // Forgiving readers: numbers and flags may come as texts, fractions are cut off, and what is too large saturates.
    bool AsBool(bool fallback = false) const;
    int32_t AsInt(int32_t fallback = 0) const;
    int64_t AsLong(int64_t fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    /// A text itself, a number or flag as it is written, and the fallback for the rest.
    std::string AsText(std::string_view fallback = {}) const;

    /// Empty unless this is an array, or an object.
    const std::vector<Json>& Items() const;
    const std::vector<Member>& Members() const;
    size_t Size() const;

    const Json* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    const Json& operator[](std::string_view name) const;
    const Json& operator[](size_t index) const;

    // These first make this an array, or an object, if it is not one.
    void Add(Json item);
    void Set(std::string_view name, Json member);
    /// Set without the search, for a name that is known to be new.
    void Append(std::string_view name, Json member);
    void Remove(std::string_view name);

    bool operator==(const Json& other) const;

private:
    class Reader;

    static Json Flag(bool flag);
    void Write(std::string& out) const;

    std::variant<std::monostate, bool, int64_t, double, std::string, std::vector<Json>, std::vector<Member>> value;
};

struct Json::Member {
    std::string Name;
    Json Value;

    bool operator==(const Member&) const = default;
};

} // namespace ct
