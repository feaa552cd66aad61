#pragma once

#include "data/enums/restaurant.h"
#include "engine/scene/component.h"

#include <functional>

namespace ct {

class Point;

/// The chef who shows a new player around: walks to a room's tutorial point when asked to.
class MasterCharacter : public Component {
public:
    void CalculatePointInView(IN_VIEW view, std::function<void()> action = {});
    void CallbackAction(Ref<Point> point);
};

} // namespace ct
