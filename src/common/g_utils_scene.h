#pragma once

#include "engine/scene/component.h"

/// Helpers for nodes and geometry. The world is flat, so a rotation is one angle: degrees, counter-clockwise.
namespace ct {
enum class SortingLayer : int32_t;
}

namespace ct::GUtils {

/// Names the node and puts it under `parent`, unmoved, unturned and unscaled.
Ref<Node> ResetSceneObject(Ref<Node> object, Node* parent, std::string name);

/// A shown copy of a list's hidden sample entry, beside it.
template <class T>
Ref<T> CloneItem(const Ref<T>& sample, std::string name)
{
    const Ref<Node> parent = sample->GetNode()->Parent();
    const Ref<T> copy = Clone(sample, parent);
    ResetSceneObject(copy->GetNode(), parent, std::move(name))->SetActive(true);
    return copy;
}

/// Adds a component of the same registered class, with the same FIELDS, to `destination`.
Ref<Component> CopyComponent(const Component& source, Node& destination);

template <class T>
Ref<T> CopyComponent(const Ref<T>& source, Node& destination)
{
    return CopyComponent(*source, destination).template As<T>();
}

/// Draws the node and all below it, hidden or not, on that layer of the world.
void SetLayer(Node* object, SortingLayer layer);

void EnableCollider(Component* collider, bool enable);

/// The names from below `root` down to the node, joined with slashes.
std::string GetHierarchyPath(const Node* node, const Node* root);

/// Sorts hits nearest first.
inline constexpr auto CompareRayCastHit = [](const auto& a, const auto& b) { return a.Distance < b.Distance; };

struct RaisedPoint {
    Vec2 Ground;
    float Height = 0;
};

bool IsInRange(RaisedPoint p1, RaisedPoint p2, float acceptDistance, float acceptHigh);

/// From the range from1..to1 to the range from2..to2, unclamped.
float Remap(float value, float from1, float to1, float from2, float to2);

/// 0 when either direction has next to no length. A negative axis looks at the plane from behind.
float GetSignedAngle(Vec2 from, Vec2 to, float axis = 1);
float FromToRotation(Vec2 from, Vec2 to);
/// The same rotation the short way round, from -180 to 180.
float SimplifyRotation(float rotation);
float RotationFragment(float rotation, float fragment, float maxAngle);

} // namespace ct::GUtils
