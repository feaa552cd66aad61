/*
 * Moves a node along the corners of a path at a steady speed. SetDestination only stores the
 * request; OnUpdate turns it into corners, walks them and records the velocity. Warp and disabling
 * drop the request, the path and the velocity together.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/navigation/nav_surface.h"
#include "engine/scene/time.h"
#include "engine/templates/component_type.h"

#include <algorithm>

namespace ct {

REGISTER_COMPONENT(NavAgent, Component)

void NavAgent::SetDestination(Vec2 worldPosition)
{
    pendingDestination = worldPosition;
}

float NavAgent::RemainingDistance() const
{
    // Measures the path already found, so while a new one is pending this is still the old
    // distance, or 0 without a path.
    float distance = corners.empty() ? 0 : Distance(GetNode()->WorldPosition(), corners.back());
    for (size_t i = 1; i < corners.size(); ++i)
        distance += Distance(corners[i - 1], corners[i]);
    return distance;
}

bool NavAgent::Warp(Vec2 worldPosition)
{
    ForgetPath();
    const std::optional<Vec2> place = NavSurface::Instance->Mesh().Snap(worldPosition);
    if (place)
        GetNode()->SetWorldPosition(*place);
    return place.has_value();
}

void NavAgent::OnUpdate()
{
    // Cleared first, so that each early return below reports standing still.
    velocity = {};
    if (const std::optional<Vec2> destination = std::exchange(pendingDestination, std::nullopt)) {
        corners = NavSurface::Instance->Mesh().FindPath(GetNode()->WorldPosition(), *destination);
        // Reversed so that a corner passed is dropped cheaply from the back.
        std::ranges::reverse(corners);
    }
    if (isStopped || corners.empty() || Time::Delta() <= 0)
        return;

    const Vec2 start = GetNode()->WorldPosition();
    Vec2 place = start;
    float stride = Speed * Time::Delta();
    // One stride may pass several corners. With 3 to go and corners 1, 1 and 5 apart, it passes
    // two and spends the last 1 towards the third. At the end of the path the rest is dropped.
    while (!corners.empty() && Distance(place, corners.back()) <= stride) {
        stride -= Distance(place, corners.back());
        place = corners.back();
        corners.pop_back();
    }
    if (!corners.empty())
        place += (corners.back() - place).Normalized() * stride;
    velocity = (place - start) / Time::Delta();
    GetNode()->SetWorldPosition(place);
}

void NavAgent::OnDisabled()
{
    ForgetPath();
}

void NavAgent::ForgetPath()
{
    pendingDestination.reset();
    corners.clear();
    velocity = {};
}

} // namespace ct
