/*
 * Holds a JSON value as one variant, with forgiving readers and a compact writer. Lookups answer
 * what is missing with a shared null or an empty list, so that they can be chained. The As readers
 * for numbers rest on ToInteger and ToReal, which decide strictly what counts as a number, and add
 * rounding, limits and the fallback. Add, Append and Remove go through Become, which first turns
 * the value into the kind they need.
 */
#include "engine/json/json.h"

#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "platform/unicode.h"

#include <fmt/format.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace ct {

namespace {

using ItemList = std::vector<Json>;
using MemberList = std::vector<Json::Member>;

const Json& Null()
{
    static const Json null;
    return null;
}

template <class Kind>
const Kind& OrEmpty(const auto& value)
{
    // Callers get a reference, so the empty list must outlive the call; there is one for each
    // Kind.
    static const Kind empty;
    const Kind* held = std::get_if<Kind>(&value);
    return held ? *held : empty;
}

template <class Kind>
Kind& Become(auto& value)
{
    Kind* held = std::get_if<Kind>(&value);
    // A value of another kind is lost here: Add on a text leaves an array with just the new item.
    return held ? *held : value.template emplace<Kind>();
}

void WriteNumber(std::string& out, auto number)
{
    // Room for the longest results, 20 characters for an int64_t and 24 for a double. A real 1.0
    // is written as 1, so Parse reads it back as an integer.
    char digits[32];
    out.append(digits, std::to_chars(digits, std::end(digits), number).ptr);
}

void WriteEscaped(std::string& out, std::string_view text)
{
    for (const char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            // Without the cast, a UTF-8 byte such as 0xC3 would be negative where char is signed,
            // and be escaped like a control character.
            if (static_cast<unsigned char>(c) < ' ')
                out += fmt::format("\\u{:04x}", static_cast<int>(c));
            else
                out += c;
        }
    }
}

void WriteText(std::string& out, std::string_view text)
{
    const auto isPlain = [](unsigned char c) { return c >= ' ' && c < 0x80 && c != '"' && c != '\\'; };
    out += '"';
    if (std::ranges::all_of(text, isPlain))
        out += text;
    else
        WriteEscaped(out, platform::RepairUtf8(text));
    out += '"';
}

void WriteList(std::string& out, char open, const auto& list, char close, const auto& writeOne)
{
    out += open;
    for (const auto& element : list) {
        // The first element is known by its address, so the list must be contiguous, as a vector
        // is.
        if (&element != list.data())
            out += ',';
        writeOne(element);
    }
    out += close;
}

} // namespace

Json::Json() = default;
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

Json::Json(std::nullptr_t) { }

Json::Json(const char* text)
    : value(std::string(text))
{
}

Json::Json(std::string_view text)
    : value(std::string(text))
{
}

Json::Json(std::string text)
    : value(std::move(text))
{
}

Json::Json(int64_t integer)
    : value(integer)
{
}

Json::Json(double real)
    : value(real)
{
}

// Widening 0.1f directly would give about 0.100000001; its shortest digits, "0.1", parse to the
// double 0.1 instead.
Json::Json(float real)
    : value(ParseNumber<double>(fmt::to_string(real)).value_or(real))
{
}

// `other` is complete before the old value goes, so a value can be replaced by its own child, as
// in `json = json["a"]`.
Json& Json::operator=(Json other) noexcept
{
    value = std::move(other.value);
    return *this;
}

Json Json::Flag(bool flag)
{
    Json json;
    json.value = flag;
    return json;
}

Json Json::Object(std::initializer_list<Member> members)
{
    Json json = Object();
    // Set rather than Append, so a name given twice keeps its first place and takes its last
    // value.
    for (const Member& member : members)
        json.Set(member.Name, member.Value);
    return json;
}

Json Json::Object()
{
    Json json;
    json.value = MemberList();
    return json;
}

Json Json::Array(std::initializer_list<Json> items)
{
    Json json;
    json.value = ItemList(items);
    return json;
}

std::string Json::Dump() const
{
    std::string out;
    Write(out);
    return out;
}

void Json::Write(std::string& out) const
{
    if (const auto* text = std::get_if<std::string>(&value)) {
        WriteText(out, *text);
    } else if (const auto* integer = std::get_if<int64_t>(&value)) {
        WriteNumber(out, *integer);
    } else if (const auto* real = std::get_if<double>(&value); real && std::isfinite(*real)) {
        WriteNumber(out, *real);
    } else if (IsBool()) {
        out += std::get<bool>(value) ? "true" : "false";
    } else if (IsArray()) {
        WriteList(out, '[', Items(), ']', [&](const Json& item) { item.Write(out); });
    } else if (IsObject()) {
        WriteList(out, '{', Members(), '}', [&](const Member& member) {
            WriteText(out, member.Name);
            out += ':';
            member.Value.Write(out);
        });
    } else {
        out += "null";
    }
}

bool Json::IsNull() const
{
    return std::holds_alternative<std::monostate>(value);
}

bool Json::IsBool() const
{
    return std::holds_alternative<bool>(value);
}

bool Json::IsInteger() const
{
    return std::holds_alternative<int64_t>(value);
}

bool Json::IsNumber() const
{
    return IsInteger() || std::holds_alternative<double>(value);
}

bool Json::IsText() const
{
    return std::holds_alternative<std::string>(value);
}

bool Json::IsArray() const
{
    return std::holds_alternative<ItemList>(value);
}

bool Json::IsObject() const
{
    return std::holds_alternative<MemberList>(value);
}

std::optional<int64_t> Json::ToInteger() const
{
    if (IsInteger())
        return std::get<int64_t>(value);
    // Parsed without a detour through double, which cannot hold every integer above 2^53. The text
    // "12.0" is refused here, although the real 12.0 gives 12.
    if (IsText())
        return ParseNumber<int64_t>(std::get<std::string>(value));
    const std::optional<double> real = ToReal();
    // The bound is strict because 2^63 is one more than the largest int64_t, and casting it would
    // be undefined.
    if (real && *real == std::trunc(*real) && std::abs(*real) < 0x1p63)
        return static_cast<int64_t>(*real);
    return std::nullopt;
}

std::optional<double> Json::ToReal() const
{
    std::optional<double> real;
    if (IsInteger())
        real = static_cast<double>(std::get<int64_t>(value));
    else if (IsNumber())
        real = std::get<double>(value);
    else if (IsText())
        real = ParseNumber<double>(std::get<std::string>(value));
    // from_chars also accepts "inf" and "nan", so even a text can yield a real that is not finite.
    return real && std::isfinite(*real) ? real : std::nullopt;
}

bool Json::AsBool(bool fallback) const
{
    const std::string text = AsText();
    // Only the word opposite to the fallback changes the answer. With false, just "true" gives
    // true, so the number 1 reads as false; with true, just "false" gives false, so 0 reads as
    // true.
    return fallback ? !EqualsIgnoreCase(text, "false") : EqualsIgnoreCase(text, "true");
}

int32_t Json::AsInt(int32_t fallback) const
{
    return Saturate<int32_t>(AsLong(fallback));
}

int64_t Json::AsLong(int64_t fallback) const
{
    if (const std::optional<int64_t> integer = ToInteger())
        return *integer;
    // Reached by fractions, such as 12.7 or "12.7", and by reals beyond 64 bits.
    const std::optional<double> real = ToReal();
    return real ? Saturate<int64_t>(*real) : fallback;
}

float Json::AsFloat(float fallback) const
{
    // Limited while still a double: 1e300 becomes FLT_MAX.
    return static_cast<float>(std::clamp<double>(AsDouble(fallback), -FLT_MAX, FLT_MAX));
}

double Json::AsDouble(double fallback) const
{
    return ToReal().value_or(fallback);
}

std::string Json::AsText(std::string_view fallback) const
{
    if (IsText())
        return std::get<std::string>(value);
    return IsNumber() || IsBool() ? Dump() : std::string(fallback);
}

const ItemList& Json::Items() const
{
    return OrEmpty<ItemList>(value);
}

const MemberList& Json::Members() const
{
    return OrEmpty<MemberList>(value);
}

size_t Json::Size() const
{
    return Items().size() + Members().size();
}

const Json* Json::Find(std::string_view name) const
{
    // Stops at the first match, so of two members appended under one name the later is not found.
    // The pointer holds only until the object's list changes.
    const auto found = std::ranges::find(Members(), name, &Member::Name);
    return found == Members().end() ? nullptr : &found->Value;
}

const Json& Json::operator[](std::string_view name) const
{
    const Json* found = Find(name);
    return found ? *found : Null();
}

const Json& Json::operator[](size_t index) const
{
    return index < Items().size() ? Items()[index] : Null();
}

void Json::Add(Json item)
{
    Become<ItemList>(value).push_back(std::move(item));
}

void Json::Set(std::string_view name, Json member)
{
    if (const Json* found = Find(name))
        const_cast<Json&>(*found) = std::move(member);
    else
        Append(name, std::move(member));
}

void Json::Append(std::string_view name, Json member)
{
    Become<MemberList>(value).push_back({std::string(name), std::move(member)});
}

void Json::Remove(std::string_view name)
{
    std::erase_if(Become<MemberList>(value), [name](const Member& member) { return member.Name == name; });
}

bool Json::operator==(const Json& other) const
{
    // Kind and order count: an integer 1 differs from a real 1.0, and so do objects with the same
    // members in another order.
    return value == other.value;
}

} // namespace ct
