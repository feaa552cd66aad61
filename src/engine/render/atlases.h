#pragma once

#include "engine/render/edges.h"

#include <string>
#include <string_view>
#include <vector>

namespace ct {

namespace platform {
class Texture;
}

/// One picture as the bake describes it.
struct AtlasEntry {
    std::string name;
    size_t page = 0; ///< Counted through all atlases.
    Rect texels; ///< y down.
    Rect drawn; ///< What the texels cover: in pixels from the pivot, y up, like the frame.
    Rect frame;
    Edges slices;
    Vec2 whiteTexel; ///< A plain white spot on the same page.
};

/// The catalogue of baked pictures. An atlas's textures load when first drawn, unless preloaded.
namespace Atlases {

const AtlasEntry* Find(std::string_view spriteName);
std::vector<std::string> SpriteNames();
std::vector<std::string> Names();

void Preload(std::string_view atlas);
/// Frees its textures. Its sprites stay good, and load them again if they are ever drawn. Not while drawing.
void Release(std::string_view atlas);
bool IsLoaded(std::string_view atlas);

/// Null, after one fault, when the page cannot be read.
const platform::Texture* TextureOf(size_t page);

} // namespace Atlases

} // namespace ct
