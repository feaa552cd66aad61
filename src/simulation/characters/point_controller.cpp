/*
 * Keeps points in lists by room and kind, and answers queries with those that have no owner. A
 * query reserves nothing: the point stays on offer until SetHadOwner is called on it, as
 * AIMovement::SetTarget does.
 */
#include "simulation/characters/point_controller.h"

#include "platform/platform.h"

#include <algorithm>

namespace ct {
namespace {

Ref<Point> AnyOf(const std::vector<Ref<Point>>& points)
{
    return points.empty() ? nullptr : points[platform::Current().random.Range(0, static_cast<int>(points.size()))];
}

} // namespace

void PointController::RegisterPoint(Ref<Point> point)
{
    pointDict[{point->View, point->Type}].push_back(point);
}

void PointController::UnRegisterPoint(Ref<Point> point)
{
    if (!point)
        return;
    // View and Type must be the same as at registration, because they are the key. Entries whose
    // point no longer exists are swept out along the way.
    if (const auto entry = pointDict.find({point->View, point->Type}); entry != pointDict.end())
        std::erase_if(entry->second, [&](const Ref<Point>& listed) { return !listed || listed.Get() == point.Get(); });
}

std::vector<Ref<Point>> PointController::GetPoints(IN_VIEW view, POINT_TYPE type) const
{
    std::vector<Ref<Point>> free;
    if (const auto entry = pointDict.find({view, type}); entry != pointDict.end()) {
        std::ranges::copy_if(entry->second, std::back_inserter(free),
            [](const Ref<Point>& point) { return point && !point->HadOwner(); });
    }
    return free;
}

Ref<Point> PointController::GetPoint(IN_VIEW view, POINT_TYPE type, bool random) const
{
    const std::vector<Ref<Point>> free = GetPoints(view, type);
    // An empty list goes to AnyOf, which answers null, since front() needs at least one element.
    return random || free.empty() ? AnyOf(free) : free.front();
}

Ref<Point> PointController::GetDistractedPointInside() const
{
    std::vector<Ref<Point>> free;
    // The rooms are pooled before the draw, so it is made among points, not rooms: one with four
    // free points has four entries.
    for (const IN_VIEW view : {IN_VIEW::Hall, IN_VIEW::Kitchen, IN_VIEW::VIP1, IN_VIEW::VIP2, IN_VIEW::VIP3})
        std::ranges::copy(GetPoints(view, POINT_TYPE::Distracted), std::back_inserter(free));
    return AnyOf(free);
}

} // namespace ct
