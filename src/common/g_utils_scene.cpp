/*
 * Sets up, copies and describes nodes and components, and does flat geometry with angles in
 * degrees. CopyComponent works through the registered fields of a ComponentType. Among the
 * rotations, GetSignedAngle builds on FromToRotation and RotationFragment on SimplifyRotation.
 */
#include "common/g_utils_scene.h"

#include "engine/templates/component_type.h"
#include "engine/world/world_painter.h"

#include <numbers>

namespace ct::GUtils {

Ref<Node> ResetSceneObject(Ref<Node> object, Node* parent, std::string name)
{
    object->Name = std::move(name);
    object->SetParent(parent);
    object->Position = {};
    object->Rotation = 0;
    object->Scale = {1, 1};
    return object;
}

Ref<Component> CopyComponent(const Component& source, Node& destination)
{
    const ComponentType* type = ComponentType::Of(source);
    if (!type)
        throw FaultError("only a registered component can be copied");
    std::unique_ptr<Component> copy = type->Create();
    // Taken before Adopt receives ownership, because the unique_ptr is empty after the move. The
    // fields are filled in first, so the node receives a component that already has its values.
    const Ref<Component> added = copy.get();
    for (const FieldInfo& field : type->Fields(*copy))
        field.type->copy(field.In(copy.get()), field.In(&source), {});
    destination.Adopt(std::move(copy));
    added->SetEnabled(source.IsEnabled());
    return added;
}

void SetLayer(Node* object, SortingLayer layer)
{
    if (!object)
        return;
    // Ensures that at least the node itself has a group to carry the layer.
    object->GetOrAdd<SortGroup>();
    for (const Ref<SortGroup>& group : object->GetAllInChildren<SortGroup>(Hidden::Include))
        group->Layer = layer;
}

void EnableCollider(Component* collider, bool enable)
{
    if (collider)
        collider->SetEnabled(enable);
}

std::string GetHierarchyPath(const Node* node, const Node* root)
{
    // The recursion ends at root or above the topmost node, so a node outside root gets its full
    // path. With C under B under root, C gives "B/C".
    if (!node || node == root)
        return "";
    const std::string above = GetHierarchyPath(node->Parent(), root);
    return above.empty() ? node->Name : above + "/" + node->Name;
}

bool IsInRange(RaisedPoint p1, RaisedPoint p2, float acceptDistance, float acceptHigh)
{
    return std::abs(p1.Height - p2.Height) <= acceptHigh && Distance(p1.Ground, p2.Ground) <= acceptDistance;
}

float Remap(float value, float from1, float to1, float from2, float to2)
{
    // 5 in 0..10 becomes 30 in 20..40. The ends from1 and to1 must differ, as their difference is
    // the divisor.
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

float GetSignedAngle(Vec2 from, Vec2 to, float axis)
{
    // Swapping the directions flips the sign: from (1, 0) to (0, 1) is 90, and -90 with a negative
    // axis.
    return axis < 0 ? FromToRotation(to, from) : FromToRotation(from, to);
}

float FromToRotation(Vec2 from, Vec2 to)
{
    constexpr float kNextToNothing = 1e-15f;
    if (from.Length() * to.Length() < kNextToNothing)
        return 0;
    return std::atan2(from.x * to.y - from.y * to.x, from.x * to.x + from.y * to.y) * 180 / std::numbers::pi_v<float>;
}

float SimplifyRotation(float rotation)
{
    // The remainder is taken from the nearest multiple of 360, so 270 becomes -90.
    return std::remainder(rotation, 360.0f);
}

float RotationFragment(float rotation, float fragment, float maxAngle)
{
    // Shortening first matters: 350 is -10, so a fragment of 0.5 gives -5 and not 175. The limit
    // applies to the size alone, and copysign restores the direction.
    const float part = SimplifyRotation(SimplifyRotation(rotation) * fragment);
    return std::copysign(std::min(std::abs(part), maxAngle), part);
}

} // namespace ct::GUtils
