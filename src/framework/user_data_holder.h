#pragma once

#include "engine/base/object.h"
#include "framework/base_data.h"

#include <string_view>

namespace ct {

/// Owns the root of a document that LocalSaveGame saves and loads without knowing what is in it.
class IUserData : public Object {
public:
    /// The current root, under the key at which it is stored.
    virtual BaseData GetBaseData() const = 0;
    /// Makes the object the current root.
    virtual void SetInstance(const std::any& object) = 0;
    /// Copies the object into the current root.
    virtual void SetValues(const std::any& object) = 0;

    /// The current root as a document.
    virtual std::string ToText() const = 0;
    /// A new root, or nothing when the text is no such document.
    virtual std::any Parse(std::string_view text) const = 0;
};

} // namespace ct
