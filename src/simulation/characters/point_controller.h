#pragma once

#include "simulation/characters/point.h"

#include <map>

namespace ct {

/// The scene's points by room and kind. It hands out only those that nobody has taken.
class PointController : public Object {
public:
    void RegisterPoint(Ref<Point> point);
    void UnRegisterPoint(Ref<Point> point);

    std::vector<Ref<Point>> GetPoints(IN_VIEW view, POINT_TYPE type) const;
    /// The first, or one by chance; empty when all are taken.
    Ref<Point> GetPoint(IN_VIEW view, POINT_TYPE type, bool random = true) const;
    Ref<Point> GetDistractedPointInside() const;

private:
    std::map<std::pair<IN_VIEW, POINT_TYPE>, std::vector<Ref<Point>>> pointDict;
};

} // namespace ct
