#pragma once

#include "platform/geometry.h"

#include <memory>
#include <optional>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;

namespace ct {

/// The surface that can be walked, in world units, and the shortest ways across it.
class NavMesh {
public:
    /// Convex, with its corners in order.
    using Outline = std::vector<Vec2>;

    /// The floors less the obstacles, kept `clearance` away from every edge.
    NavMesh(const std::vector<Outline>& floors, const std::vector<Outline>& obstacles, float clearance);
    ~NavMesh();

    /// The nearest place on the surface; none if there is no surface anywhere near.
    std::optional<Vec2> Snap(Vec2 point) const;

    /// The corners to pass, the last being as near to `to` as one can get. Empty if either end cannot be snapped.
    std::vector<Vec2> FindPath(Vec2 from, Vec2 to) const;

private:
    struct Spot;
    std::optional<Spot> Locate(Vec2 point) const;

    std::unique_ptr<dtNavMesh> mesh;
    std::unique_ptr<dtNavMeshQuery> query;
};

} // namespace ct
