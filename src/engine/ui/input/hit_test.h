#pragma once

#include "engine/scene/node.h"

namespace ct {

/// The node that stops a pointer at that screen point: a control or a blocker of the nearest canvas that has one
/// there, or else one in the world. Plain pictures and labels stop nothing.
Ref<Node> HitTest(Vec2 point);

/// The node whose controls a tap at that point would press; empty where a blocker or nothing would take it.
Ref<Node> TapTargetAt(Vec2 point);

/// False inside a group that is not interactable.
bool IsInteractable(const Node& node);

} // namespace ct
