/*
 * Collects the floor and obstacle outlines in world space and builds the mesh from them when it is
 * first asked for. That mesh is then kept, so areas moved or added later do not change it.
 */
#include "engine/navigation/nav_surface.h"

#include "engine/templates/component_type.h"

namespace ct {

REGISTER_COMPONENT(Walkable, Component)
REGISTER_COMPONENT(Obstacle, Walkable)
REGISTER_COMPONENT(NavSurface, Component)
REGISTER_TAG("walkable", Walkable)
REGISTER_TAG("obstacle", Obstacle)

NavMesh::Outline Walkable::WorldOutline() const
{
    NavMesh::Outline outline = corners;
    // Corners win over the rectangle, whose own are listed going round, as an Outline requires.
    if (outline.empty())
        outline = {rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}};
    const Affine world = GetNode()->WorldTransform();
    for (Vec2& corner : outline)
        corner = world * corner;
    return outline;
}

const NavMesh& NavSurface::Mesh()
{
    if (mesh)
        return *mesh;
    std::vector<NavMesh::Outline> floors, obstacles;
    // An Obstacle is also a Walkable, so one search finds both kinds.
    for (const Ref<Walkable>& area : GetNode()->GetAllInChildren<Walkable>(Hidden::Include))
        (area.As<Obstacle>() ? obstacles : floors).push_back(area->WorldOutline());
    return mesh.emplace(floors, obstacles, clearance);
}

} // namespace ct
