/*
 * Lists a point with the scene's registry while it exists, and tells which kinds hold a single
 * character.
 */
#include "simulation/characters/point.h"

#include "engine/templates/component_type.h"
#include "simulation/characters/point_controller.h"
#include "simulation/game_play.h"

namespace ct {

REGISTER_COMPONENT(Point, Component)

bool Point::IsOccupiable() const
{
    using enum POINT_TYPE;
    return Type == SitWaiting || Type == StandWaiting || Type == DiningChair || Type == ParkBenches;
}

void Point::OnStart()
{
    if (Type != POINT_TYPE::Unknown && GamePlay::Instance)
        GamePlay::Points().RegisterPoint(this);
}

void Point::OnDestroyed()
{
    // The game play object may already be gone when the scene is torn down.
    if (GamePlay::Instance)
        GamePlay::Points().UnRegisterPoint(this);
}

} // namespace ct
