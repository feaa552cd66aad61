#pragma once

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"

namespace ct {

/// <walkable rect="0 0 8 6"/> or <walkable corners="0 0, 8 0, 4 6"/>: a convex piece of floor, in its node's units.
class Walkable : public Component {
public:
    NavMesh::Outline WorldOutline() const;

private:
    Rect rect;
    std::vector<Vec2> corners;
    FIELDS(rect, corners)
};

/// <obstacle>: the same, cut out of the floor.
class Obstacle : public Walkable { };

/// The scene's one surface, built from every <walkable> and <obstacle> below its node, hidden or not.
class NavSurface : public Component, public SingleInstance<NavSurface> {
public:
    const NavMesh& Mesh();

private:
    void OnCreated() override { BecomeInstance(); }

    float clearance = 0.25f;
    FIELDS(clearance)

    std::optional<NavMesh> mesh;
};

} // namespace ct
