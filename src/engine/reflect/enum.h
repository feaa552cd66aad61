#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// An enumeration that knows its members' names: ENUM(Shelf, Low, High, Attic = 10).
#define ENUM(Name, ...) CT_DEFINE_ENUM(, Name, __VA_ARGS__)

/// The same inside a class.
#define MEMBER_ENUM(Name, ...) CT_DEFINE_ENUM(friend, Name, __VA_ARGS__)

#define CT_DEFINE_ENUM(specifier, Name, ...)                                                                           \
    enum class Name : int32_t { __VA_ARGS__ };                                                                         \
    [[maybe_unused]] specifier constexpr std::string_view EnumDeclaration(Name)                                        \
    {                                                                                                                  \
        return #__VA_ARGS__;                                                                                           \
    }                                                                                                                  \
    static_assert(true)

namespace ct {

template <class E>
concept NamedEnum = requires(E member) { EnumDeclaration(member); };

/// The members of one enumeration in the order of their declaration.
class EnumTable {
public:
    struct Member {
        std::string name;
        int32_t value;
    };

    explicit EnumTable(std::string_view declaration);

    template <NamedEnum E>
    static const EnumTable& Of()
    {
        static const EnumTable table(EnumDeclaration(E{}));
        return table;
    }

    const std::vector<Member>& Members() const { return members; }
    const std::string& NameOf(int32_t value) const;
    const Member* FindIgnoringCase(std::string_view name) const;

private:
    std::vector<Member> members;
};

/// The member's name, or its number in decimal when no member has that value.
template <NamedEnum E>
const std::string& ToString(E member)
{
    return EnumTable::Of<E>().NameOf(static_cast<int32_t>(member));
}

/// The member of that name, ignoring case.
template <NamedEnum E>
std::optional<E> FindEnum(std::string_view name)
{
    const auto* member = EnumTable::Of<E>().FindIgnoringCase(name);
    return member ? std::optional(static_cast<E>(member->value)) : std::nullopt;
}

} // namespace ct

template <ct::NamedEnum E>
struct fmt::formatter<E> : fmt::formatter<std::string_view> {
    auto format(E member, auto& context) const
    {
        return fmt::formatter<std::string_view>::format(ct::ToString(member), context);
    }
};
