#pragma once

#include "engine/ui/input/pointer.h"

namespace ct {

/// One pointer's dealings with the controls, from coming down to letting go.
class Press {
public:
    explicit Press(int pointerId)
        : pointerId(pointerId)
    {
    }

    int PointerId() const { return pointerId; }

    void Begin(Ref<Node> hitNode, const Pointer& pointer);
    void Move(Pointer& pointer);
    void End(const Pointer& pointer);
    void Cancel(const Pointer& pointer);
    /// From now on it is no tap.
    void Release(const Pointer& pointer);

private:
    int pointerId;
    Ref<Node> hit;
    Ref<Node> pressed;
};

/// Offers the wheel to the node and those above it.
void TurnWheel(Ref<Node> node, Vec2 notches);

} // namespace ct
