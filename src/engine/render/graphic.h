#pragma once

#include "engine/scene/component.h"

namespace ct {

class DrawList;

/// A component that shows something, on the canvas or in the world.
class Graphic : public Component {
public:
    Color Tint;
    FIELDS(Tint)

    /// `world` is its node's transform. `tint` already holds its own Tint and whatever fades it from above.
    virtual void Draw(DrawList& list, const Affine& world, Color tint) = 0;
};

/// How a node is about to be drawn.
struct Look {
    Affine world;
    Color tint;
    bool grey = false;
    Vec2 childShift;
};

/// A component that changes the look of its node and of all below it, without touching their state.
class Restyler {
public:
    virtual void Restyle(Look& look) = 0;

protected:
    ~Restyler() = default;
};

} // namespace ct
