#pragma once

#include "engine/render/sprite.h"
#include "engine/rig/skeleton.h"

#include <memory>

namespace ct {

/// One character as the bake wrote it: a skeleton, the clips of it that this character has, and its skins.
struct RigData {
    struct Skin {
        std::string Name;
        std::vector<Sprite> Pieces; ///< one for each piece of the skeleton; empty where the skin has none
    };

    const Skeleton::Clip* FindClip(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;

    std::string Name;
    std::shared_ptr<const Skeleton> Bones;
    std::vector<const Skeleton::Clip*> Clips;
    std::vector<Skin> Skins; ///< never empty; the first is the everyday one
};

namespace Rigs {

bool Exists(std::string_view name);
/// Read on first use and then shared. Null when there is no such rig; a damaged one is also a fault.
std::shared_ptr<const RigData> Load(std::string_view name);
std::vector<std::string> Names();

} // namespace Rigs

} // namespace ct
