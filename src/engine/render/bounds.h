#pragma once

#include "engine/scene/component.h"

namespace ct {

/// component="Bounds" Rect="...": all that is drawn in and below its node lies within `Rect`, in the node's own
/// units, so the world's painter passes the whole branch by while the camera sees none of it. Give it to rooms and
/// to those who walk about, with room to spare for what they hold and say.
class Bounds : public Component {
public:
    Rect Rect;
    FIELDS(Rect)
};

} // namespace ct
