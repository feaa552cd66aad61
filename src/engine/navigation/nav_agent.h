#pragma once

#include "engine/scene/component.h"

#include <optional>

namespace ct {

/// Walks its node across the scene's surface. Destinations snap to the surface and agents pass through each other,
/// so every walk ends. While it is disabled the node may be placed freely.
class NavAgent : public Component {
public:
    float Speed = 3.5f;
    FIELDS(Speed)

    /// The way is found in the agent's next update; until then the path is pending.
    void SetDestination(Vec2 worldPosition);
    bool IsPathPending() const { return pendingDestination.has_value(); }
    float RemainingDistance() const;
    Vec2 Velocity() const { return velocity; }

    /// A stopped agent keeps its path.
    void SetStopped(bool stopped) { isStopped = stopped; }
    bool IsStopped() const { return isStopped; }

    /// Forgets the path and stands on the surface nearest to that place. False if there is none.
    bool Warp(Vec2 worldPosition);

private:
    void OnUpdate() override;
    void OnDisabled() override;
    void ForgetPath();

    std::optional<Vec2> pendingDestination;
    std::vector<Vec2> corners; // still to pass, the next one last
    Vec2 velocity;
    bool isStopped = false;
};

} // namespace ct
