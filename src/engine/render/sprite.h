#pragma once

#include "engine/render/edges.h"

#include <string>
#include <string_view>

namespace ct {

struct AtlasEntry;

/// A picture by its name, such as "dish/Pizza_01". As cheap as a pointer, and good for the whole program:
/// its texels come and go as it is shown. An empty one draws nothing.
class Sprite {
public:
    Sprite() = default;
    /// A name that no atlas has is a fault. The empty name gives the empty sprite.
    explicit Sprite(std::string_view name);

    /// Empty, with no fault, when there is no such picture.
    static Sprite Find(std::string_view name);

    explicit operator bool() const { return entry != nullptr; }
    bool operator==(const Sprite&) const = default;

    const std::string& Name() const;
    /// In canvas pixels from its pivot, y up.
    Rect Frame() const;
    Vec2 Size() const { return Frame().Size(); }
    /// The borders that keep their size when it is stretched.
    Edges Slices() const;
    bool IsSliced() const { return Slices() != Edges{}; }

    const AtlasEntry* Entry() const { return entry; }

private:
    const AtlasEntry* entry = nullptr;
};

bool FromText(std::string_view text, Sprite& sprite);

} // namespace ct
