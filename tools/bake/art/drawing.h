#pragma once

#include <array>
#include <optional>
#include <string>

namespace ct::bake {

/// Pixels from the pivot, y down.
struct Box {
    float Left = 0, Top = 0, Width = 0, Height = 0;
};

/// One sprite, with everything needed to render it and nothing else.
struct Drawing {
    std::string Name;
    std::string Atlas;
    std::string Svg; ///< the inside of an <svg> element
    std::optional<Box> Frame;
    std::array<float, 4> Slice{};
    float Scale = 1;
    bool FillsFrame = false; ///< sliced or a tile: never trimmed, and its edges are bled outwards
};

} // namespace ct::bake
