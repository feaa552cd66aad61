#pragma once

#include "engine/base/numbers.h"

#include <fmt/core.h>

#include <cstdint>

namespace ct {

/// An integer or flag that a search of the game's memory does not find. It behaves as the plain value, except that
/// `+=` and its kin saturate; `Get` is for templates such as std::max and for the arms of `?:`.
template <std::integral T>
class Masked {
public:
    constexpr Masked(T value = {})
        : bits(static_cast<uint64_t>(value) ^ kMask)
    {
    }

    constexpr T Get() const { return static_cast<T>(bits ^ kMask); }
    constexpr operator T() const { return Get(); }

    constexpr Masked& operator+=(int64_t amount) { return *this = Saturate<T>(SaturatingAdd<int64_t>(Get(), amount)); }
    constexpr Masked& operator-=(int64_t amount) { return *this += SaturatingMultiply<int64_t>(amount, -1); }
    constexpr Masked& operator++() { return *this += 1; }
    constexpr Masked& operator--() { return *this -= 1; }
    constexpr T operator++(int) { return std::exchange(*this, Masked(*this) += 1); }
    constexpr T operator--(int) { return std::exchange(*this, Masked(*this) -= 1); }

private:
    static constexpr uint64_t kMask = 0x5BD1'E995'9E37'79B9;

    uint64_t bits;
};

} // namespace ct

template <class T>
struct fmt::formatter<ct::Masked<T>> : fmt::formatter<T> { };
