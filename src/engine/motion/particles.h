#pragma once

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace ct {

/// <particles>: a burst or a stream of small pictures, in the world or on the canvas, from each time it is shown.
/// Lengths are in pixels. Where each one is follows from the clock, so particles that nobody sees cost nothing.
class Particles : public Graphic {
public:
    void Restart();
    void Draw(DrawList& list, const Affine& world, Color tint) override;

private:
    void OnEnabled() override { Restart(); }
    Routine DestroyWhenOver();
    void DrawOne(DrawList& list, const Affine& pixels, Color tint, uint64_t seed, float age) const;

    std::vector<Sprite> sprites;
    std::vector<Color> colors;
    int count = 8;
    float seconds = 0.8f; ///< How long each lives.
    bool loop = false;
    bool destroy = false; ///< Destroys its node after the burst.
    Vec2 area; ///< Width and height of where they start.
    Vec2 speed{60, 160}; ///< The least and the most.
    float angle = 90;
    float spread = 360;
    float gravity = 0;
    float spin = 0; ///< Degrees a second, at most, either way.
    Vec2 grow{1, 1}; ///< The scale at birth and at the end.
    FIELDS(sprites, colors, count, seconds, loop, destroy, area, speed, angle, spread, gravity, spin, grow)

    double startedAt = 0;
};

} // namespace ct
