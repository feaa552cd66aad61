#pragma once

#include "data/enums/restaurant.h"
#include "engine/scene/component.h"
#include "simulation/characters/enum_anim.h"

#include <string>

namespace ct {

class AIMovement;
class ChatBubble;
class Point;
class RigSkeletonControl;

/// Someone who walks in from the street: what customers and visitors have in common.
class Guest : public Component {
public:
    OptionalRef<ct::ChatBubble> ChatBubble;
    FIELDS(ChatBubble)

    /// Where it is going, or sits.
    Ref<Point> PointTarget;

    /// Whether it has its looks and may move.
    bool IsReady() const { return isReady; }
    /// Says the text of that key. False when it cannot just now.
    virtual bool SetBubbleData(std::string_view code, float seconds);
    virtual void SetRigAnimate(EnumAnim anim);

protected:
    void OnCreated() override;
    /// A guest whose rig is missing carries on undrawn.
    Routine LoadRig(std::string front, std::string back = {});
    void WalkTo(Ref<Point> point);
    virtual void ArriveAtTarget() = 0;
    virtual std::string_view KindName() const = 0;

    Ref<AIMovement> aIMovement;
    Ref<RigSkeletonControl> rigSkeletonControl;
    IN_VIEW currentInView = IN_VIEW::Outside;

private:
    void CallbackAction(Ref<Point> point);
    void PassThroughDoor(const Point& door);

    bool isReady = false;
};

} // namespace ct
