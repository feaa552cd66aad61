#pragma once

#include "engine/scene/component.h"

namespace ct {

/// Shows a pointer that slides from one screen point to another, once or over and over.
class MoveUIObject : public Component {
public:
    float Speed = 1; ///< Canvas units a second.
    float DelayBeforeMove = 0;
    float DelayEndMove = 0;
    float DelayLoop = 0;
    Ref<Node> ObjectToMove;
    FIELDS(Speed, DelayBeforeMove, DelayEndMove, DelayLoop, ObjectToMove)

    /// While it is set, only the tutorial can start another move.
    bool IsDragging = false;

    /// A looping move never runs its callback.
    void Move(Vec2 pos1, Vec2 pos2, std::function<void()> onArrival = {}, bool isLoop = false, bool tutorial = false);
    /// Hides the pointer and drops the callback; the move itself runs on.
    void EndMove();

private:
    void OnStart() override { ObjectToMove->SetActive(IsDragging); }
    void OnDisabled() override;
    Routine Travel(Vec2 from, Vec2 to, bool isLoop);

    std::function<void()> callback;
};

} // namespace ct
