#pragma once

#include <memory>

namespace ct::platform {

/// Owns an object of a C library, which `Free` releases.
template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

} // namespace ct::platform
