#pragma once

#include <any>
#include <concepts>
#include <string>
#include <typeindex>

namespace ct {

/// A value of any type under a name: a loaded asset, a hand-over slot, the root of the saved document.
class BaseData {
public:
    template <class T>
    BaseData(std::string name, T value)
        : Name(std::move(name))
        , Type(typeid(T))
        , internalValue(std::move(value))
    {
    }

    std::string Name;
    std::type_index Type; ///< That of the first value.

    const std::any& Value() const { return internalValue; }

    /// Null unless the value is exactly a T.
    template <class T>
    const T* As() const
    {
        return std::any_cast<T>(&internalValue);
    }

    /// A value that equals the current one changes nothing.
    template <class T>
    void SetValue(T value)
    {
        if (!IsEqual(internalValue, value))
            internalValue = std::move(value);
    }

    /// Never for an empty value, nor for a type that cannot be compared.
    template <class T>
    static bool IsEqual(const std::any& a, const T& b)
    {
        if constexpr (kIsComparable<T>) {
            if (const T* held = std::any_cast<T>(&a))
                return *held == b;
        }
        return false;
    }

private:
    // A container claims to have == whether or not its elements do.
    template <class T>
    static constexpr bool kIsComparable
        = std::equality_comparable<T> && (std::same_as<T, std::string> || !requires { typename T::value_type; });

    std::any internalValue;
};

} // namespace ct
