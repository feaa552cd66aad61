#pragma once

#include "engine/ui/widgets/image.h"

namespace ct {

/// Fills an upright line from its foot to a moving marker.
class LinePathController : public Component {
public:
    Ref<Image> LinePath;
    Ref<Node> AirPlane;
    FIELDS(LinePath, AirPlane)

private:
    void OnLateUpdate() override;
};

} // namespace ct
