#pragma once

#include "engine/render/draw_list.h"

#include <functional>

namespace ct {

class Canvas;
class Node;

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
