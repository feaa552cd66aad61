#pragma once

#include "platform/geometry.h"

#include <array>
#include <bitset>
#include <string>
#include <string_view>
#include <vector>

namespace ct {

/// Bones, the pieces pinned to them and the clips that move them, shared by many rigs (docs/rigs.md).
/// Lengths are canvas pixels from the feet. The bake poses portraits with it, so it leans on nothing else.
struct Skeleton {
    static constexpr size_t kMostBones = 24;
    static constexpr size_t kMostPieces = 64;
    using PieceSet = std::bitset<kMostPieces>;

    struct Bone {
        std::string Name;
        int Parent = -1;
        Vec2 At;
        Vec2 Scale{1, 1};
        bool Upright = false; ///< follows its parent's place, but not its turn or scale
    };

    struct Piece {
        std::string Name;
        size_t Bone = 0;
        std::string Group; ///< of a group, one piece shows at a time
    };

    enum class Channel { X, Y, Turn, Size, Squash };

    /// Evenly spaced values, eased into each other and from the last back into the first.
    struct Track {
        size_t Bone = 0;
        Channel Moves = Channel::X;
        std::vector<float> Values;
        float Repeat = 1;
        float Lag = 0;
    };

    /// Swaps pieces between two fractions of each repeat.
    struct Cue {
        PieceSet Hides, Shows;
        float From = 0, To = 1;
        float Repeat = 1;
    };

    struct Clip {
        std::string Name;
        float Duration = 1;
        std::vector<Track> Tracks;
        std::vector<Cue> Cues;
    };

    struct Pose {
        std::array<Affine, kMostBones> Bones;
        PieceSet Shown;
    };

    /// Throws std::runtime_error on a mistake in the text. An empty `build` keeps the plain proportions.
    static Skeleton Parse(std::string_view xml, std::string_view build);

    const Clip* FindClip(std::string_view name) const;
    /// The pose `seconds` into a looping clip; without a clip, at rest.
    Pose PoseAt(const Clip* clip, float seconds) const;

    std::vector<Bone> Bones; ///< parents first
    std::vector<Piece> Pieces; ///< back to front
    PieceSet ShownAtRest;
    std::vector<Clip> Clips;
    Rect Bounds; ///< no pose reaches beyond it
    float Height = 1; ///< of the tallest who uses it, hat and all
};

} // namespace ct
