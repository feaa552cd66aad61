#pragma once

#include "engine/render/edges.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ct {

struct Patch;

/// One picture as the bake describes it.
struct AtlasEntry {
    /// The picture at one size: where its PNG lies in the atlas, and where it lies on a texture while it is shown.
    struct Level {
        size_t offset = 0;
        size_t length = 0;
        mutable std::weak_ptr<Patch> patch;
    };

    std::string name;
    std::string atlas;
    Vec2 texels;
    Rect drawn; ///< What the texels cover: in pixels from the pivot, y up, like the frame.
    Rect frame;
    Edges slices;
    std::array<Level, 4> levels; ///< Each is half the size of the one before.
    std::string content; ///< The same for pictures whose texels are the same.
};

/// The catalogue of baked pictures. An atlas is read, still compressed, when first drawn unless preloaded; of its
/// pictures only those on the screen are unpacked.
namespace Atlases {

const AtlasEntry* Find(std::string_view spriteName);
std::vector<std::string> SpriteNames();

void Preload(std::string_view atlas);
/// Its sprites stay good, and load it again if they are ever drawn. Not while drawing.
void Release(std::string_view atlas);
bool IsLoaded(std::string_view atlas);

/// The picture at the size that suits `scale` screen pixels to each of its own, good for this frame.
/// It has no texture, after one fault, when it cannot be read.
const Patch& PatchOf(const AtlasEntry& entry, float scale);

} // namespace Atlases

} // namespace ct
