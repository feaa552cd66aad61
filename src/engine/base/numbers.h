/*
 * Integer conversion and arithmetic that stop at the ends of the type's range where a plain cast
 * or operator would overflow.
 */
#pragma once

#include <concepts>
#include <limits>
#include <utility>

namespace ct {

/// The nearest value that `To` can hold. Fractions are cut off, and what is not a number gives 0.
template <std::integral To, class From>
constexpr To Saturate(From value)
{
    using Limits = std::numeric_limits<To>;
    if constexpr (std::floating_point<From>) {
        if (value != value)
            return 0;
        // The limit may round up as a float (2147483647 becomes 2147483648), so equality must
        // count as too large, or the cast would be undefined.
        if (value >= static_cast<From>(Limits::max()))
            return Limits::max();
        return value <= static_cast<From>(Limits::min()) ? Limits::min() : static_cast<To>(value);
    } else {
        // These compare true values across signedness: -1 to an unsigned type gives 0.
        if (std::cmp_greater(value, Limits::max()))
            return Limits::max();
        return std::cmp_less(value, Limits::min()) ? Limits::min() : static_cast<To>(value);
    }
}

template <std::signed_integral T>
constexpr T SaturatingAdd(T a, std::type_identity_t<T> b)
{
    T sum;
    // A sum overflows only when both signs agree, so the sign of b tells which end was passed.
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    return sum;
}

template <std::signed_integral T>
constexpr T SaturatingMultiply(T a, std::type_identity_t<T> b)
{
    T product;
    if (__builtin_mul_overflow(a, b, &product))
        return (a > 0) == (b > 0) ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    return product;
}

} // namespace ct
