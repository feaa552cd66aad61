/*
 * Builds a walkable mesh from flat outlines with Recast and finds ways across it with Detour. The
 * constructor runs the steps in a fixed order: Rasterize paints floors into cells and blanks the
 * obstacles, Triangulate shrinks the result and makes polygons, and Detour packs these for
 * searching. Build steps that report failure throw through Require, while a query that finds no
 * surface returns an empty result. Snap and FindPath both start from Locate, which ties a point to
 * a polygon.
 */
#include "engine/navigation/nav_mesh.h"

#include "engine/base/fault.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <array>

namespace ct {
namespace {

// Finer cells take long to build and find no better ways.
constexpr float kCell = 0.25f;
constexpr int kHeadroom = 3; // cells; the world is flat, but the builder thinks in three dimensions
// Caps both the polygons crossed and the corners in FindPath; a longer way is cut off there.
constexpr int kMostCorners = 256;

using Point3 = std::array<float, 3>;

// Carries the library's own free function, so that a throw halfway through the build still
// releases everything.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// In Recast and Detour y points up, so our y travels as z: (3, 5) becomes (3, 0, 5). Results are
// read back from indices 0 and 2.
Point3 Lift(Vec2 point)
{
    return {point.x, 0, point.y};
}

std::vector<float> Lift(const NavMesh::Outline& outline)
{
    std::vector<float> coordinates;
    for (const Vec2 corner : outline)
        coordinates.insert(coordinates.end(), {corner.x, 0, corner.y});
    return coordinates;
}

void Require(bool succeeded)
{
    if (!succeeded)
        throw FaultError("the walkable surface could not be built");
}

Owned<rcCompactHeightfield> Rasterize(
    rcContext& context, const std::vector<NavMesh::Outline>& floors, const std::vector<NavMesh::Outline>& obstacles)
{
    // Starts from a real corner, as an empty Rect would pull the origin into the bounds. Without a
    // floor, or with an empty first one, at() throws.
    Rect bounds = Rect::FromSize(floors.at(0).at(0), {});
    for (const auto& floor : floors) {
        for (const Vec2 corner : floor)
            bounds = bounds.Union({corner, corner});
    }
    bounds = bounds.Grown(1);
    const Point3 low{bounds.min.x, -1, bounds.min.y}, high{bounds.max.x, 1, bounds.max.y};
    int width = 0, height = 0;
    // At 0.25 a cell, bounds of 10 by 8 units give 40 by 32 cells.
    rcCalcGridSize(low.data(), high.data(), kCell, &width, &height);

    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *field, width, height, low.data(), high.data(), kCell, kCell));
    for (const auto& floor : floors) {
        // A fan around corner 0: four corners give the triangles 0 1 2 and 0 2 3. This covers the
        // outline only if it is convex; fewer than three corners add nothing.
        for (size_t i = 2; i < floor.size(); ++i) {
            Require(rcRasterizeTriangle(&context, Lift(floor[0]).data(), Lift(floor[i - 1]).data(),
                Lift(floor[i]).data(), RC_WALKABLE_AREA, *field));
        }
    }
    Owned<rcCompactHeightfield> cells(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, kHeadroom, 1, *field, *cells));
    // Has to precede the erosion in Triangulate, which then keeps the clearance from obstacles as
    // well as from outer edges.
    for (const auto& obstacle : obstacles)
        rcMarkConvexPolyArea(
            &context, Lift(obstacle).data(), static_cast<int>(obstacle.size()), -1, 1, RC_NULL_AREA, *cells);
    return cells;
}

Owned<rcPolyMesh> Triangulate(rcContext& context, rcCompactHeightfield& cells, float clearance)
{
    // Rounded up to whole cells: 0.25 takes off one cell, 0.3 takes off two, which is 0.5 units.
    // The distance field and the regions must be made from what is left.
    Require(rcErodeWalkableArea(&context, static_cast<int>(std::ceil(clearance / kCell)), cells));
    Require(rcBuildDistanceField(&context, cells));
    // Isolated patches under 4 cells (0.25 square units) are dropped, and regions under 400 cells
    // (25 square units) are merged with neighbours where possible.
    Require(rcBuildRegions(&context, cells, 0, 4, 400));
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, cells, 0.7f, 24, *contours));
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
    // Recast leaves the flags at 0, and Detour's default filter passes only polygons with some
    // flag set; without this no query would find anything.
    std::fill_n(polygons->flags, polygons->npolys, 1);
    return polygons;
}

} // namespace

struct NavMesh::Spot {
    dtPolyRef polygon = 0;
    Point3 place{};
};

NavMesh::NavMesh(const std::vector<Outline>& floors, const std::vector<Outline>& obstacles, float clearance)
    : mesh(std::make_unique<dtNavMesh>())
    , query(std::make_unique<dtNavMeshQuery>())
{
    rcContext context(false);
    const Owned<rcPolyMesh> polygons = Triangulate(context, *Rasterize(context, floors, obstacles), clearance);

    dtNavMeshCreateParams description{};
    description.verts = polygons->verts;
    description.vertCount = polygons->nverts;
    description.polys = polygons->polys;
    description.polyAreas = polygons->areas;
    description.polyFlags = polygons->flags;
    description.polyCount = polygons->npolys;
    description.nvp = polygons->nvp;
    // The vertices are whole cell counts from `bmin`, so these must be the cell sizes used in
    // Rasterize.
    description.cs = description.ch = description.walkableClimb = kCell;
    description.walkableHeight = kHeadroom * kCell;
    description.buildBvTree = true;
    rcVcopy(description.bmin, polygons->bmin);
    rcVcopy(description.bmax, polygons->bmax);

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&description, &data, &size));
    // DT_TILE_FREE_DATA hands `data` over to the mesh, so it must not be freed here too.
    Require(dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)));
    // The query keeps a pointer to the mesh. `mesh` is declared first in the class and so is
    // destroyed last.
    Require(dtStatusSucceed(query->init(mesh.get(), 2048)));
}

// Defined here because the header only declares the Detour classes, and unique_ptr needs them
// complete to delete them.
NavMesh::~NavMesh() = default;

std::optional<NavMesh::Spot> NavMesh::Locate(Vec2 point) const
{
    const dtQueryFilter anywhere;
    // Tries a small box first and widens it only on a miss: a point 5 units off the surface is
    // missed at 1 and found at 8. Polygon 0 is Detour's word for none.
    for (const float reach : {1.0f, 8.0f, 64.0f}) {
        Spot spot;
        query->findNearestPoly(
            Lift(point).data(), Point3{reach, 2, reach}.data(), &anywhere, &spot.polygon, spot.place.data());
        if (spot.polygon)
            return spot;
    }
    return std::nullopt;
}

std::optional<Vec2> NavMesh::Snap(Vec2 point) const
{
    const std::optional<Spot> spot = Locate(point);
    return spot ? std::optional(Vec2{spot->place[0], spot->place[2]}) : std::nullopt;
}

std::vector<Vec2> NavMesh::FindPath(Vec2 from, Vec2 to) const
{
    const std::optional<Spot> start = Locate(from), end = Locate(to);
    if (!start || !end)
        return {};
    const dtQueryFilter anywhere;
    std::array<dtPolyRef, kMostCorners> corridor;
    std::array<Point3, kMostCorners> corners;
    int corridorLength = 0, cornerCount = 0;
    // If the goal cannot be reached, the corridor ends at the polygon found nearest to it, and the
    // straight path then stops at the closest point there.
    query->findPath(start->polygon, end->polygon, start->place.data(), end->place.data(), &anywhere, corridor.data(),
        &corridorLength, kMostCorners);
    // Writes the corners as consecutive floats, three to a Point3. The first is the snapped start,
    // so a walker that is off the surface goes there first.
    query->findStraightPath(start->place.data(), end->place.data(), corridor.data(), corridorLength, corners[0].data(),
        nullptr, nullptr, &cornerCount, kMostCorners);

    std::vector<Vec2> path;
    for (int i = 0; i < cornerCount; ++i)
        path.push_back({corners[i][0], corners[i][2]});
    return path;
}

} // namespace ct
