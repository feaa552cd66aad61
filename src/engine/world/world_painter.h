#pragma once

#include "engine/render/graphic.h"
#include "engine/render/sort_group.h"

namespace ct {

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
    /// Whether the camera sees any of what the node's bounds hold.
    bool IsInSight(const Node& node, const Affine& world) const;

    std::vector<Item> items;
    int groups = 0;
    const DrawList* seen = nullptr;
};

} // namespace ct
