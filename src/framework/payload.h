#pragma once

#include "engine/base/object.h"

#include <any>
#include <optional>
#include <string_view>
#include <utility>

namespace ct {

/// A value of any type, for a view event or a hand-over slot. It is read back as exactly the type that it was given
/// as, except that any text becomes a std::string and a pointer to an Object becomes a Ref.
class Payload {
public:
    Payload() = default;
    Payload(std::nullptr_t) { }
    template <class T>
        requires(!std::same_as<T, Payload>)
    Payload(T given)
    {
        if constexpr (std::convertible_to<T, std::string_view>)
            value = std::string(std::move(given));
        else if constexpr (std::is_pointer_v<T> && std::convertible_to<T, const Object*>)
            value = Ref<std::remove_pointer_t<T>>(given);
        else
            value = std::move(given);
    }

    bool IsEmpty() const { return !value.has_value(); }

    /// Nothing when it is empty or of another type.
    template <class T>
    std::optional<T> As() const
    {
        const T* held = std::any_cast<T>(&value);
        return held ? std::optional<T>(*held) : std::nullopt;
    }

private:
    std::any value;
};

} // namespace ct
