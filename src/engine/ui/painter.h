#pragma once

#include "engine/render/draw_list.h"

#include <functional>

namespace ct {

class Bounds;
class Canvas;
class Component;
class Graphic;
class Node;
class Restyler;
class SortGroup;

/// What a component is to those who draw. Each frame asks it of every component on the screen, and a cast each
/// time would cost more than the drawing, so it is found once and kept on the component.
struct PaintRoles {
    Graphic* graphic = nullptr;
    Restyler* restyler = nullptr;
    const SortGroup* sortGroup = nullptr;
    const Bounds* bounds = nullptr;
    bool isCanvas = false;
};
PaintRoles PaintRolesOf(const Component& component);

/// The same for all components of a node together. Most nodes draw nothing and restyle nothing, and then their
/// components need not be asked at all, which saves a walk over the whole tree most of its time.
struct NodePaintRoles {
    bool hasGraphic = false;
    bool hasRestyler = false;
    bool hasSortGroup = false;
    bool hasBounds = false;
    bool hasCanvas = false; ///< drawn with that canvas, and not with its parent
};
NodePaintRoles PaintRolesOf(const Node& node);

/// Draws a node and all below it in the order of the tree, with clips, groups and pressed buttons. It leaves out
/// the canvases inside. The world draws its boxes through this too.
void DrawTree(DrawList& list, const Node& node, const Affine& parentWorld, Color tint = {});

/// Draws whole frames: the world, then the canvases.
class Painter {
public:
    using World = std::function<void(DrawList&)>;

    void Draw(platform::Renderer& renderer, const World& drawWorld);

private:
    /// Everything below `end`, or everything.
    void DrawUpTo(const Canvas* end, platform::Renderer& renderer, const World& drawWorld);

    DrawList list;
};

} // namespace ct
