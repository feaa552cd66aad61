#pragma once

#include <map>

#include "art/library.h"
#include "engine/rig/skeleton.h"
#include "rigs/look.h"

namespace ct::bake {

/// Everyone in assets/rigs/cast, dressed from the pieces in assets/art/cast (docs/rigs.md).
class Cast {
public:
    Cast(const fs::path& assets, ArtLibrary& library);

    /// Each distinct piece once, and every still.
    std::vector<Drawing> Drawings();
    /// Writes <rig>.rig for each rig, and removes those that are gone.
    void WriteRigs(const fs::path& folder) const;
    /// A row of frames for each clip of that rig.
    std::vector<Drawing> Strips(std::string_view rigName, int frames);

private:
    /// A symbol in its colours; no symbol where the look goes without the piece.
    struct Cutout {
        std::string Symbol, Tint, Fill;

        std::string Sprite() const;
        std::string Use(const Affine& place) const;
    };
    struct Skin {
        Look Wears;
        std::vector<Cutout> Cutouts; ///< one for each piece of the skeleton
    };
    struct Rig {
        std::string Name, Clips;
        bool FromBehind = false;
        Skeleton Bones;
        std::vector<Skin> Skins;
    };

    pugi::xml_node Open(const fs::path& file);
    void AddRig(pugi::xml_node element, bool fromBehind);
    Cutout Choose(pugi::xml_node piece, const Look& look, bool fromBehind) const;
    static std::string Posed(const Rig& rig, const Skin& skin, const std::string& clipName, float phase);
    Drawing DrawStill(const Rig& rig, const Skin& skin, pugi::xml_node still);
    Drawing Draw(std::string_view atlas, std::string_view name, std::string_view attributes, std::string_view svg);

    fs::path assets;
    ArtLibrary& library;
    std::map<fs::path, pugi::xml_document> documents;
    std::set<std::string> symbols;
    std::vector<Rig> rigs;
};

} // namespace ct::bake
