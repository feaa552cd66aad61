#pragma once

#include "engine/scene/component.h"

#include <optional>

namespace ct {

/// Keeps its node on the canvas over a place in the world, or over another node of the canvas.
class UIObjectSync : public Component {
public:
    enum class ObjectType { Scene, UI };

    Ref<Node> ObjGroup;
    FIELDS(ObjGroup)

    /// Of a node in the scene only the place where it stands now is followed. Starts hidden.
    void Init(Ref<Node> objectTransform, ObjectType type);
    void Active();
    void Deactive() { ObjGroup->SetActive(false); }
    /// Hides the group for a few seconds.
    void Pause();

private:
    void OnLateUpdate() override { Place(); }
    void Place();
    Routine ShowAfterPause();

    Ref<Node> objTransform;
    Vec2 objPosition;
    std::optional<ObjectType> objectType;
};

} // namespace ct
