#pragma once

#include "engine/scene/component.h"

namespace ct {

/// Stands the shown children of its node on an arc around it. Angles are in degrees.
class CurvedHorizonLayout : public Component {
public:
    float Radius = 300;
    float AnglePerItem = 15;
    float CurveRotation = -90; ///< Where the middle of the arc lies.
    float Spacing = 1;
    bool IsClockwise = true;
    FIELDS(Radius, AnglePerItem, CurveRotation, Spacing, IsClockwise)

    void Refresh();

private:
    void OnStart() override { Refresh(); }
};

} // namespace ct
