#pragma once

#include "data/enums/restaurant.h"
#include "data/enums/simulation.h"
#include "engine/scene/component.h"

namespace ct {

/// A place that a character can walk to. It registers with the scene's PointController when it starts.
class Point : public Component {
public:
    IN_VIEW View = IN_VIEW::Unknown;
    POINT_TYPE Type = POINT_TYPE::Unknown;
    /// Where a plate is shown, when the carrier stands somewhere else.
    OptionalRef<Point> LinkTo;
    OptionalRef<Node> LookatTarget;
    /// Whoever is here shows their back.
    bool CharacterBack = false;
    int32_t Index = 0;
    FIELDS(View, Type, LinkTo, LookatTarget, CharacterBack, Index)

    /// The kitchen is to read this point again.
    bool RequestInitialize = false;

    /// In the world.
    Vec2 Position() const { return GetNode()->WorldPosition(); }

    /// Only seats and waiting places hold one character at a time.
    bool IsOccupiable() const;
    bool HadOwner() const { return hadOwner; }
    void SetHadOwner(bool owned) { hadOwner = owned && IsOccupiable(); }

private:
    void OnStart() override;
    void OnDestroyed() override;

    bool hadOwner = false;
};

} // namespace ct
