#pragma once

#include <cstddef>
#include <string_view>
#include <type_traits>
#include <vector>

/// Lists the members of a record, a table row or a component, once. JSON, sheets, templates, resetting and
/// cloning all walk this list.
#define FIELDS(...)                                                                                                    \
    friend struct ::ct::Reflect;                                                                                       \
    template <class Visitor>                                                                                           \
    void VisitFields(Visitor&& visitor)                                                                                \
    {                                                                                                                  \
        static const auto fieldNames = ::ct::SplitNames(#__VA_ARGS__);                                                 \
        ::ct::VisitNamed(visitor, fieldNames.data(), __VA_ARGS__);                                                     \
    }

namespace ct {

/// The one door to what the macros declare, so that they may stand in a private section.
struct Reflect {
    struct AnyVisitor {
        void operator()(std::string_view, auto&&) const { }
    };

    template <class T>
    static constexpr bool kHasFields = requires(T& object, AnyVisitor visitor) { object.VisitFields(visitor); };

    template <class T>
    static constexpr bool kHasHandlers = requires(AnyVisitor visitor) { T::template VisitHandlers<T>(visitor); };

    static void Fields(auto& object, auto&& visitor) { object.VisitFields(visitor); }

    template <class T>
    static void Handlers(auto&& visitor)
    {
        T::template VisitHandlers<T>(visitor);
    }
};

template <class T>
concept HasFields = Reflect::kHasFields<std::remove_const_t<T>>;

/// Calls `visitor(name, field)` for each listed field, in order.
template <HasFields T, class Visitor>
void ForEachField(T& object, Visitor&& visitor)
{
    if constexpr (std::is_const_v<T>) {
        Reflect::Fields(const_cast<std::remove_const_t<T>&>(object),
            [&](std::string_view name, const auto& field) { visitor(name, field); });
    } else {
        Reflect::Fields(object, visitor);
    }
}

/// Calls `visitor(name, field of to, field of from)` for each listed field, in order.
template <HasFields T, class Visitor>
void ForEachFieldPair(T& to, const T& from, Visitor&& visitor)
{
    ForEachField(to, [&]<class Field>(std::string_view name, Field& field) {
        const auto offset = reinterpret_cast<std::byte*>(&field) - reinterpret_cast<std::byte*>(&to);
        visitor(name, field, *reinterpret_cast<const Field*>(reinterpret_cast<const std::byte*>(&from) + offset));
    });
}

/// "A, B, C" as its three names.
std::vector<std::string_view> SplitNames(std::string_view list);

template <class Visitor, class... Fields>
void VisitNamed(Visitor& visitor, const std::string_view* names, Fields&... fields)
{
    (visitor(*names++, fields), ...);
}

} // namespace ct
