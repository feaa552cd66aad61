#pragma once

#include "engine/reflect/enum.h"
#include "engine/render/graphic.h"

namespace ct {

/// Back to front. Things and Overlay are sorted by where their feet are; the others keep the order of the tree.
ENUM(SortingLayer, Ground, Floor, Rugs, Walls, Things, Effects, Overlay);

/// <sorted layer="rugs">: all that is drawn in and below its node stays together, in the order of the tree, until
/// another such group. A graphic in no group, with all below it, is one of the Things.
class SortGroup : public Component {
public:
    SortingLayer Layer = SortingLayer::Things;
    int Order = 0; ///< Counts before the feet do.
    float Foot = 0; ///< How far above the node it counts as standing.
    FIELDS(Layer, Order, Foot)
};

/// Draws everything that is on no canvas, as the camera sees it.
class WorldPainter {
public:
    void Draw(DrawList& list);

private:
    struct Rank {
        SortingLayer layer = SortingLayer::Things;
        int order = 0;
        float depth = 0;
        int group = -1;

        auto operator<=>(const Rank&) const = default;
    };

    /// One graphic, or a box with all that is inside it.
    struct Item {
        Rank rank;
        Graphic* graphic = nullptr;
        const Node* box = nullptr;
        Affine world;
        Color tint;
    };

    void Collect(const Node& node, const Affine& parentWorld, Color tint, Rank rank);
    Rank NewRank(SortingLayer layer, int order, float footY);

    std::vector<Item> items;
    int groups = 0;
};

} // namespace ct
